#pragma once

// Whether the window has a display to open on: a display named in the environment (DISPLAY,
// WAYLAND_DISPLAY), or a platform chosen for the toolkit (QT_QPA_PLATFORM, or its -platform
// argument). Without one the toolkit would end the program with an abort.
bool hasDisplay(int argc, const char *const *argv);
