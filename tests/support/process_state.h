#pragma once

#include <QtGlobal>

// What the tests learn about other processes from /proc.
namespace testing {

// Running: the process exists and is not a zombie waiting to be reaped.
bool isRunning(qint64 pid);

} // namespace testing
