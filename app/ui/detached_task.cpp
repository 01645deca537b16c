#include "ui/detached_task.h"

#include <QtDebug>
#include <exception>

namespace detail {

namespace {

QCoro::Task<> awaitCaught(QCoro::Task<> task) {
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        qWarning("%s", error.what());
    } catch (...) {
        qWarning() << Q_FUNC_INFO;
    }
}

} // namespace

void runDetached(QCoro::Task<> task) {
    // The returned task is dropped; its frame lives until the operation ends.
    awaitCaught(std::move(task));
}

} // namespace detail
