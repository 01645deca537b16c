#pragma once

#include <QWidget>

class FileDrop;
class HomePage;
class ImportController;

// The app view: the main page with the controller, in the language and locale chosen at start.
class CorvellaDesktop : public QWidget {
    Q_OBJECT

public:
    CorvellaDesktop(ImportController &controller, FileDrop *fileDrop, QWidget *parent = nullptr);

    HomePage *homePage() const { return m_home; }

    // The window title, the same in every language.
    static QString title();

private:
    HomePage *m_home;
};
