#pragma once

#include <QCoro/QCoroTask>

namespace detail {

// Lets a controller operation run to its end without waiting for it. An exception that escapes it is
// written to the diagnostic output instead of vanishing.
void runDetached(QCoro::Task<> task);

} // namespace detail
