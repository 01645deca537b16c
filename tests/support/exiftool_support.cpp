/*
 * Writes shell scripts that stand in for ExifTool, and runs the installed one at /usr/bin/exiftool
 * to tag photos and read them back. The script writers return a path, or an empty string when the
 * file cannot be opened, and `workingTool` turns such a path into an `ExifTool`. The stay-open
 * script keeps its counters and notes in files named after itself, which `fileLines` can read. The
 * tag helpers each start a process and block until it ends or its time is up.
 */
#include "support/exiftool_support.h"

#include "services/exiftool/exiftool_detail.h"

#include <QCoro/QCoroTask>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <fcntl.h>
#include <sys/stat.h>

namespace testing {

// The probe line stands before `body`, so the body does not run for a first argument of "-ver".
// The body is pasted in unquoted: its `$1` and `$0` are expanded when the script runs.
QString writeFakeTool(const QString &folder, const QString &name, const QString &body) {
    const QString path = folder + u'/' + name;
    const QString script = QStringLiteral("#!/bin/sh\n"
                                          "if [ \"$1\" = \"-ver\" ]; then echo 99.0; exit 0; fi\n") +
                           body + u'\n';
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(script.toUtf8());
    // Closing flushes the script and gives up the write handle; Linux refuses to execute a file
    // that is still open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                        QFile::ExeGroup);
    return path;
}

// The script gathers lines in `args` until "-execute<N>" arrives, then runs them as one command.
// The lines "-XMP:Rating=3", "-o", "/a/x.xmp", "/a/x.jpg", "-execute7" give `out` the value
// /a/x.xmp; if the body calls `act`, that file is written and its rating remembered as 3. The
// "-echo4" text goes out before "{ready7}", so a client that has seen the ready line can expect
// the status to be written already. `args` is then emptied for the next command.
QString writeStayOpenFake(const QString &folder, const QString &name, const QString &body) {
    const QString path = folder + u'/' + name;
    // Bash is needed for the associative arrays that remember ratings by path. The body lands in a
    // brace group, not a subshell, so a `status` it sets reaches the lines after it; the lone ":"
    // keeps the group valid when the body is empty. `statusCode` is single-quoted in order to hold
    // the literal text "${status}" to search for.
    const QString script = QStringLiteral(R"(#!/bin/bash
if [ "$1" = "-ver" ]; then echo $$ >> "$0.probes"; echo 99.0; exit 0; fi
printf '%s\n' "$@" > "$0.argv"
echo $$ >> "$0.starts"
stop() { echo $$ >> "$0.stops"; exit 0; }
declare -A rating description photoOf
act() {
    if [ "$reading" ]; then
        local a sep=
        printf '['
        for a in "${args[@]}"; do
            [ -n "${rating[$a]+set}" ] || continue
            printf '%s{"SourceFile": "%s", "Rating": "=%s", "Description": "=%s"}' \
                "$sep" "$a" "${rating[$a]}" "${description[$a]//\"/\\\"}"
            sep=,
        done
        printf ']\n'
        return
    fi
    local a copy=
    for a in "${args[@]}"; do [ "$a" = -P ] && copy=1; done
    if [ "$copy" ]; then
        cp -- "${args[-1]}" "$out" || { status=1; return; }
    else
        echo '<x:xmpmeta/>' > "$out" || { status=1; return; }
    fi
    for a in "${args[@]}"; do
        case "$a" in
        -XMP:Rating=*) rating[$out]=${a#*=} ;;
        -XMP:Description=*) a=${a#*=}; description[$out]=${a# } ;;
        esac
    done
}
args=(); echo4=; statusCode='${status}'
while IFS= read -r line; do
    case "$line" in
    -stay_open)
        IFS= read -r flag
        if [ "$flag" = False ]; then stop; fi ;;
    -echo4) IFS= read -r echo4 ;;
    -execute*)
        out=; for ((i = 0; i + 1 < ${#args[@]}; i++)); do [ "${args[i]}" = -o ] && out=${args[i+1]}; done
        reading=; [ "${args[0]}" = -j ] && reading=1
        status=0
        if [[ "${args[*]}" == *"/corvella-warm-"* || "${args[*]}" == -ver ]]; then
            # a warm-up or the version probe: done at once, counted nowhere
            if [ "${args[*]}" = -ver ]; then echo 99.0; else act; fi
            printf '%s\n' "${echo4//"$statusCode"/$status}" >&2
            printf '{ready%s}\n' "${line#-execute}"
            args=(); echo4=
            continue
        fi
        c=$(( $(cat "$0.count" 2>/dev/null || echo 0) + 1 )); echo $c > "$0.count"
        printf '%s\n' "${args[@]}" > "$0.cmd$c"
        echo $$ > "$0.pid$c"
        if [ "$reading" ]; then photo=${photoOf[${args[-1]}]}
        elif [[ " ${args[*]} " == *" -P "* ]]; then photo=${args[-1]##*/}; photoOf[$out]=$photo
        else photo=; fi
        if [ ! "$reading" ]; then
            w=$(( $(cat "$0.writes" 2>/dev/null || echo 0) + 1 )); echo $w > "$0.writes"
        fi
        {
            :
)") + body + QStringLiteral(R"(
        }
        [ -n "$echo4" ] && printf '%s\n' "${echo4//"$statusCode"/$status}" >&2
        printf '{ready%s}\n' "${line#-execute}"
        args=(); echo4= ;;
    *) args+=("$line") ;;
    esac
done
)");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(script.toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

std::optional<ExifTool> workingTool(const QString &program) {
    // Blocks in a nested event loop until the probe is done, so other events may be delivered
    // meanwhile.
    return QCoro::waitFor(detail::_firstWorking({program}));
}

QStringList fileLines(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // Without this, "a\nb\n" would give a third, empty line. An empty file still gives one empty
    // string, not an empty list.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool setModifiedMicros(const QString &path, qint64 micros) {
    struct timespec times[2];
    times[0].tv_sec = 0;
    // Leaves the access time as it is; `tv_sec` is then ignored.
    times[0].tv_nsec = UTIME_OMIT;
    // 1'500'000 microseconds become 1 second and 500'000'000 nanoseconds.
    times[1].tv_sec = micros / 1'000'000;
    times[1].tv_nsec = (micros % 1'000'000) * 1000;
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

qint64 modifiedMicros(const QString &path) {
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // Nanoseconds below a whole microsecond are dropped, so a time set by `setModifiedMicros`
    // compares equal where the file system stores it that finely.
    return qint64(info.st_mtim.tv_sec) * 1'000'000 + info.st_mtim.tv_nsec / 1000;
}

bool writeTags(const QList<QPair<QString, QStringList>> &files) {
    QStringList arguments;
    for (const auto &[path, assignments] : files) {
        // Options end with their "-execute", so each file repeats this one; without it ExifTool
        // would leave a backup copy beside the photo.
        arguments << QStringLiteral("-overwrite_original");
        for (const QString &assignment : assignments)
            arguments << u'-' + assignment;
        arguments << path << QStringLiteral("-execute");
    }
    QProcess process;
    // "-@ -" takes the arguments from standard input, one per line, so an assignment must not
    // contain a line feed.
    process.start(QStringLiteral("/usr/bin/exiftool"), {QStringLiteral("-@"), QStringLiteral("-")});
    process.write(arguments.join(u'\n').toUtf8() + '\n');
    // The end of input is what lets ExifTool finish; without it the wait below would run into its
    // limit.
    process.closeWriteChannel();
    const bool ended = process.waitForFinished(60'000);
    const QByteArray output = process.readAllStandardOutput();
    // Each "-execute" prints its own summary, so three files need this message three times; a file
    // left unchanged makes the count fall short.
    return ended && process.exitCode() == 0 && output.count("1 image files updated") == files.size();
}

QString readTagText(const QString &path, const QString &tag) {
    QProcess process;
    process.start(QStringLiteral("/usr/bin/exiftool"),
                  {QStringLiteral("-b"), u'-' + tag, QStringLiteral("--"), path});
    // The outcome is not checked: a tool that did not start and a missing tag both read as an
    // empty string.
    process.waitForFinished(60'000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QJsonObject readXmp(const QString &path) {
    QProcess process;
    const QStringList arguments{QStringLiteral("-j"), QStringLiteral("-XMP:Rating"),
                                QStringLiteral("-XMP:Description"), QStringLiteral("--"), path};
    process.start(QStringLiteral("/usr/bin/exiftool"), arguments);
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        return {};
    // ExifTool prints an array with one object per file; output that is not JSON gives an empty
    // array and so an empty object.
    const QJsonArray files = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    return files.isEmpty() ? QJsonObject() : files.first().toObject();
}

QHash<QString, QJsonObject> readXmpOfFiles(const QStringList &paths) {
    QProcess process;
    const QStringList arguments = QStringList{QStringLiteral("-j"), QStringLiteral("-XMP:Rating"),
                                              QStringLiteral("-XMP:Description"), QStringLiteral("--")} +
                                  paths;
    process.start(QStringLiteral("/usr/bin/exiftool"), arguments);
    QHash<QString, QJsonObject> found;
    // Unlike in `readXmp`, the exit code does not decide here: one unreadable file makes it
    // nonzero although the others were answered.
    if (!process.waitForFinished(120'000))
        return found;
    const QJsonArray files = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    for (const QJsonValue &file : files)
        found.insert(file.toObject().value(QStringLiteral("SourceFile")).toString(), file.toObject());
    return found;
}

} // namespace testing

// QTest finds this overload through its argument's type, so it stands outside `testing`. A refused
// line feed shows as "U+000a".
char *toString(const ExifToolResult &result) {
    const QString text =
        QStringLiteral("{timedOut %1, ok %2, message \"%3\", exitCode %4, signal %5, refused %6}")
            .arg(result.timedOut)
            .arg(result.ok)
            .arg(result.message)
            .arg(result.exitCode ? QString::number(*result.exitCode) : QStringLiteral("none"))
            .arg(result.signal ? QString::number(*result.signal) : QStringLiteral("none"))
            .arg(result.refusedCharacter
                     ? QStringLiteral("U+%1").arg(result.refusedCharacter->unicode(), 4, 16, QLatin1Char('0'))
                     : QStringLiteral("none"));
    // QTest frees the text with `delete[]`, so it must be a copy that outlives `text`.
    return qstrdup(text.toUtf8().constData());
}
