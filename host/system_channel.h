#pragma once

#include "platform/method_channel.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

class AppEngine;

// The answer to one call on the system channel: "availableBytes" with a path (string) gives the free
// bytes of the volume that holds it, or null; "closeWindow" asks the window to close as its close button
// would and gives null; any other method is not implemented. The window is held weakly.
QCoro::Task<MethodReply> answerSystemCall(QPointer<QWidget> window, QString method, QVariant argument);

// The free bytes of the volume that holds `argument`, or null when the argument is not a string or
// the volume cannot be determined (for example, the path does not exist).
QVariant availableBytesAnswer(const QVariant &argument);

// Installs the system channel's handler on the engine; the window is captured weakly.
void registerSystemChannel(AppEngine &engine, QWidget *window);
