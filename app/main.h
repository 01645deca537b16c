#pragma once

#include <QStringList>

class AppEngine;

// The library's entry, run by the host once its engine exists: sets up the look and the toolkit's
// texts, creates the one controller, starts reading the settings (and then loads the list named by the
// first list-file argument), and shows the window at once.
void appMain(const QStringList &arguments, AppEngine &engine);
