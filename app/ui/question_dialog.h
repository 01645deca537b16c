#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class QWidget;

namespace detail {

// A question to the user with two answers: a plain button that says no, left, and a filled button in
// the accent colour that says yes.
struct Question {
    // The dialog's object name, so that it can be found.
    QString name;
    QString title;
    QString message;
    QString noText;
    QString yesText;
};

// Shows the question as a modal dialog over `parent`'s window and answers true only when the user chose
// yes; closing it any other way (Escape, the window's close button, the dialog going away) answers
// false. The buttons are named "cancelButton" and "confirmButton".
QCoro::Task<bool> ask(QWidget *parent, Question question);

} // namespace detail
