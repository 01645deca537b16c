/*
 * Hosts the home page in a layout without margins and sets the controller's locale on itself,
 * which child widgets inherit unless they set their own.
 */
#include "ui/corvella_desktop.h"

#include "controller/import_controller.h"
#include "ui/home_page.h"

#include <QVBoxLayout>

CorvellaDesktop::CorvellaDesktop(ImportController &controller, FileDrop *fileDrop, QWidget *parent)
    : QWidget(parent)
    , m_home(new HomePage(controller, fileDrop, this)) {
    // The whole interface stays in the language chosen at start.
    setLocale(controller.text().locale().toQLocale());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_home);
}

QString CorvellaDesktop::title() {
    return QStringLiteral("Corvella Desktop");
}
