#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

class Cancellation;

// Free bytes on the volume that holds `path` or, when it does not exist yet, its nearest existing
// ancestor. Asks the host over the system channel first and falls back to "df -Pk". None when the
// free space cannot be determined (no such folder, no answer, unexpected df output, df hanging past
// its limit) or when `cancel` is requested while df runs (df is killed then). Throws
// std::filesystem::filesystem_error ("Exists failed") when the existence test itself fails.
QCoro::Task<std::optional<qint64>> availableBytes(QString path,
                                                  std::shared_ptr<const Cancellation> cancel = {});

// Asks the host to close the main window. A host without the method, or one that answers with an
// error, is ignored.
QCoro::Task<void> closeWindow();
