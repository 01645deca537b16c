#include "services/exiftool/exiftool_session.h"

#include "model/text_conventions.h"
#include "services/child_process.h"
#include "services/exiftool/exiftool_detail.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <coroutine>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a killed process is given to be reaped.
constexpr std::chrono::seconds reapLimit{5};

// How the wait for one command's answer ended.
enum class CommandEnd { answered, ended, failedToStart, timedOut };

// Awaits one command: its answer is complete (`answered` reads the process's output and says so), the
// process ends or fails to start, or the time limit passes. Resumes from the event loop, never inside a
// signal of the process, and never once the awaiter is gone (its coroutine destroyed while waiting).
class CommandAwaiter {
public:
    CommandAwaiter(QProcess &process, std::chrono::milliseconds limit, std::function<bool()> answered)
        : m_state(std::make_shared<State>()) {
        m_state->process = &process;
        m_state->limit = limit;
        m_state->answered = std::move(answered);
    }
    ~CommandAwaiter() {
        if (!m_state)
            return;
        m_state->gone = true;
        if (m_state->guard)
            m_state->guard->deleteLater();
    }
    // Moved only before it is awaited (the coroutine machinery takes it by value).
    CommandAwaiter(CommandAwaiter &&other) noexcept = default;
    CommandAwaiter &operator=(CommandAwaiter &&) = delete;

    bool await_ready() {
        State &state = *m_state;
        if (state.answered()) {
            state.end = CommandEnd::answered;
            return true;
        }
        if (state.process->state() != QProcess::NotRunning)
            return false;
        state.end =
            state.process->error() == QProcess::FailedToStart ? CommandEnd::failedToStart : CommandEnd::ended;
        return true;
    }

    void await_suspend(std::coroutine_handle<> handle) {
        const std::shared_ptr<State> state = m_state;
        state->guard = new QObject();
        auto settle = [state, handle](CommandEnd end) {
            if (state->gone || state->settled)
                return;
            state->settled = true;
            state->end = end;
            QTimer::singleShot(0, [state, handle] {
                if (!state->gone)
                    handle.resume();
            });
        };
        auto onOutput = [state, settle] {
            if (!state->gone && !state->settled && state->answered())
                settle(CommandEnd::answered);
        };
        QProcess *process = state->process;
        QObject *guard = state->guard;
        QObject::connect(process, &QProcess::readyReadStandardOutput, guard, onOutput);
        QObject::connect(process, &QProcess::readyReadStandardError, guard, onOutput);
        QObject::connect(process, &QProcess::finished, guard, [state, settle] {
            // The last words of a process may still complete the answer.
            if (!state->gone && !state->settled)
                settle(state->answered() ? CommandEnd::answered : CommandEnd::ended);
        });
        QObject::connect(process, &QProcess::errorOccurred, guard, [settle](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                settle(CommandEnd::failedToStart);
        });
        auto *timer = new QTimer(guard);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer); // a limit never ends early
        QObject::connect(timer, &QTimer::timeout, guard, [settle] { settle(CommandEnd::timedOut); });
        timer->start(state->limit);
    }

    CommandEnd await_resume() const { return m_state->end; }

private:
    struct State {
        QProcess *process = nullptr;
        std::chrono::milliseconds limit{0};
        std::function<bool()> answered;
        QPointer<QObject> guard;
        bool settled = false;
        bool gone = false;
        CommandEnd end = CommandEnd::ended;
    };
    std::shared_ptr<State> m_state;
};

// The line ExifTool writes to standard error after a command: "-echo4" prints it once the command is
// done, with "${status}" replaced by the command's exit status.
QByteArray statusPrefix(qint64 id) {
    return "{status" + QByteArray::number(id) + ' ';
}

// The status in a line "{status<id> <digits>}", or nothing when the line is something else.
std::optional<int> statusIn(const QByteArray &line, const QByteArray &prefix) {
    if (!line.startsWith(prefix) || !line.endsWith('}'))
        return std::nullopt;
    const QByteArray digits = line.mid(prefix.size(), line.size() - prefix.size() - 1);
    const bool allDigits = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(),
                                                            [](char c) { return c >= '0' && c <= '9'; });
    bool fits = false;
    const int status = digits.toInt(&fits);
    if (!allDigits || !fits)
        return std::nullopt;
    return status;
}

// `folder`: where a relative output name is taken.
ExifToolResult judged(int status, const QByteArray &errors, int folder, const QString &outputPath) {
    if (status == 0 && (outputPath.isEmpty() || detail::regularFileAt(folder, outputPath)))
        return ExifToolResult::success();
    return ExifToolResult::failure(trimmedText(QString::fromUtf8(errors)), status);
}

} // namespace

ExifTool::Session::Session(const ExifTool &exifTool, std::chrono::milliseconds stopLimit)
    : m_program(exifTool.path())
    , m_stopLimit(stopLimit) {}

ExifTool::Session::~Session() {
    if (m_process && m_process->state() != QProcess::NotRunning) {
        detail::killGroup(*m_process);
        m_process->waitForFinished(int(std::chrono::milliseconds(reapLimit).count()));
    }
}

QCoro::Task<ExifToolResult> ExifTool::Session::copyWithMetadata(QString source, QString output, qint64 rating,
                                                                QString comment,
                                                                std::chrono::milliseconds timeout) {
    const detail::CommandArguments command = detail::copyArguments(source, output, rating, comment);
    if (command.refused)
        co_return ExifToolResult::refused(*command.refused);
    const Answer answer = co_await execute(command.arguments, output, timeout);
    co_return answer.result;
}

QCoro::Task<ExifToolResult> ExifTool::Session::writeSidecar(QString output, qint64 rating, QString comment) {
    const detail::CommandArguments command = detail::sidecarArguments(output, rating, comment);
    if (command.refused)
        co_return ExifToolResult::refused(*command.refused);
    const Answer answer = co_await execute(command.arguments, output, ExifTool::sidecarTimeout);
    co_return answer.result;
}

QCoro::Task<std::optional<QString>> ExifTool::Session::version(std::chrono::milliseconds limit) {
    const QStringList probe{QStringLiteral("-ver")};
    const Answer answer = co_await execute(probe, QString(), limit);
    if (!answer.result.ok)
        co_return std::nullopt;
    co_return trimmedText(QString::fromLocal8Bit(answer.output));
}

QCoro::Task<TagReading> ExifTool::Session::readTags(QStringList names, QStringList tags,
                                                    std::chrono::milliseconds limit) {
    const detail::CommandArguments command = detail::readArguments(names, tags);
    if (command.refused)
        co_return TagReading{.result = ExifToolResult::refused(*command.refused), .files = {}};
    const Answer answer = co_await execute(command.arguments, QString(), limit);
    co_return TagReading{.result = answer.result, .files = detail::_parseReading(answer.output, names)};
}

QCoro::Task<QByteArray> ExifTool::Session::readBinary(QString name, QString tag,
                                                      std::chrono::milliseconds limit) {
    const detail::CommandArguments command = detail::readArguments({name}, {});
    if (command.refused)
        co_return QByteArray();
    // The value comes without a line break of its own, so a marker line after it ends it where the
    // answer is read line by line.
    static const QByteArray end = "{binaryEnd}\n";
    const QStringList arguments{QStringLiteral("-b"), u'-' + tag, command.arguments.last(),
                                QStringLiteral("-echo3"), QString::fromLatin1(end.trimmed())};
    const Answer answer = co_await execute(arguments, QString(), limit);
    if (!answer.result.ok || !answer.output.endsWith(end))
        co_return QByteArray();
    co_return answer.output.chopped(end.size());
}

QCoro::Task<ExifTool::Session::Answer> ExifTool::Session::execute(QStringList arguments, QString outputPath,
                                                                  std::chrono::milliseconds limit) {
    Q_ASSERT_X(!m_busy, "ExifTool::Session", "one command at a time");
    if (!m_process || m_process->state() == QProcess::NotRunning) {
        discardProcess();
        if (const std::optional<QString> refusal = detail::cannotStart(m_program))
            co_return Answer{.result = ExifToolResult::startFailure(*refusal), .output = {}};
        startProcess();
    }
    m_busy = true;
    m_reply = Reply{.id = ++m_lastId, .ready = false, .status = std::nullopt, .message = {}, .output = {}};
    // One argument per line; ExifTool prints the status line, then "{ready<id>}", when the command is done.
    const QString id = QString::number(m_reply.id);
    arguments << QStringLiteral("-echo4") << QStringLiteral("{status") + id + QStringLiteral(" ${status}}")
              << QStringLiteral("-execute") + id;
    m_process->write(arguments.join(u'\n').toUtf8() + '\n');

    const CommandEnd end = co_await CommandAwaiter(*m_process, limit, [this] { return readReply(); });
    m_busy = false;
    switch (end) {
    case CommandEnd::answered:
        co_return Answer{.result = judged(*m_reply.status, m_reply.message, m_folder, outputPath),
                         .output = m_reply.output};
    case CommandEnd::timedOut:
        detail::killGroup(*m_process);
        // Reaps the killed tool; a child of it that still holds the output streams is not waited for.
        co_await detail::processEnd(*m_process, reapLimit);
        discardProcess();
        co_return Answer{.result = ExifToolResult::timeout(), .output = {}};
    case CommandEnd::failedToStart: {
        const QString message = m_process->errorString();
        discardProcess();
        co_return Answer{.result = ExifToolResult::startFailure(message), .output = {}};
    }
    case CommandEnd::ended:
        break;
    }
    if (m_reply.status) { // it reported the command's status, then ended
        discardProcess();
        co_return Answer{.result = judged(*m_reply.status, m_reply.message, m_folder, outputPath),
                         .output = m_reply.output};
    }
    // The process ended before it answered: judged like a run of its own, by how it ended.
    const ExifToolResult result = detail::endResult(*m_process, m_errors, m_folder, outputPath);
    discardProcess();
    co_return Answer{.result = result, .output = {}};
}

bool ExifTool::Session::readReply() {
    m_output += m_process->readAllStandardOutput();
    const qsizetype outputEnd = m_output.lastIndexOf('\n');
    if (outputEnd >= 0) {
        const QByteArray ready = "{ready" + QByteArray::number(m_reply.id) + '}';
        // A value read never spans lines (ExifTool's JSON escapes line breaks), so no value can pass
        // for the ready line.
        for (const QByteArray &line : m_output.left(outputEnd).split('\n')) {
            if (line == ready)
                m_reply.ready = true;
            else if (!m_reply.ready)
                m_reply.output += line + '\n';
        }
        m_output.remove(0, outputEnd + 1);
    }

    m_errors += m_process->readAllStandardError();
    if (!m_reply.status) {
        const QByteArray prefix = statusPrefix(m_reply.id);
        for (qsizetype start = 0; start < m_errors.size();) {
            const qsizetype end = m_errors.indexOf('\n', start);
            if (end < 0)
                break;
            if (const std::optional<int> status = statusIn(m_errors.mid(start, end - start), prefix)) {
                m_reply.status = status;
                m_reply.message = m_errors.left(start);
                m_errors.remove(0, end + 1);
                break;
            }
            start = end + 1;
        }
    }
    return m_reply.ready && m_reply.status.has_value();
}

void ExifTool::Session::startProcess() {
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(m_program);
    m_process->setArguments(
        {QStringLiteral("-stay_open"), QStringLiteral("True"), QStringLiteral("-@"), QStringLiteral("-")});
    detail::prepareChild(*m_process, m_folder);
    m_process->start(QIODevice::ReadWrite);
}

void ExifTool::Session::discardProcess() {
    m_process.reset();
    m_output.clear();
    m_errors.clear();
}

void ExifTool::Session::kill() {
    if (m_process && m_process->state() != QProcess::NotRunning)
        detail::killGroup(*m_process);
}

QCoro::Task<void> ExifTool::Session::close() {
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->write("-stay_open\nFalse\n");
        m_process->closeWriteChannel();
        const detail::ProcessEnd end = co_await detail::processEnd(*m_process, m_stopLimit);
        if (end == detail::ProcessEnd::timedOut) {
            detail::killGroup(*m_process);
            co_await detail::processEnd(*m_process, reapLimit);
        }
    }
    discardProcess();
}

ExifTool::ProbeSession::ProbeSession(std::shared_ptr<Session> probed, int openFolder)
    : session(std::move(probed))
    , folder(openFolder) {
    struct stat info;
    if (::fstat(folder, &info) == 0) {
        device = info.st_dev;
        inode = info.st_ino;
    }
}

ExifTool::ProbeSession::~ProbeSession() {
    ::close(folder);
}

std::shared_ptr<ExifTool::Session> ExifTool::takeSession(int folder) const {
    struct stat info;
    if (!m_probe || !m_probe->session || ::fstat(folder, &info) != 0 || info.st_dev != m_probe->device ||
        info.st_ino != m_probe->inode)
        return nullptr;
    std::shared_ptr<Session> session = std::move(m_probe->session);
    // From now on it works in the caller's folder, which names the same one.
    session->setWorkingFolder(folder);
    return session;
}
