/*
 * Puts a script named "df" into a temporary folder and that folder at the front of PATH, then
 * restores the old PATH on destruction.
 */
#include "support/fake_df.h"

#include <QFile>
#include <QFileInfo>

namespace testing {

FakeDf::FakeDf(const QByteArray &script)
    : m_originalPath(qgetenv("PATH")) {
    QFile df(m_bin.filePath(QStringLiteral("df")));
    if (!df.open(QIODevice::WriteOnly))
        return;
    df.write("#!/bin/sh\n" + script);
    df.close();
    m_valid = df.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
    // Processes started from here on inherit this.
    qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_originalPath);
}

FakeDf::~FakeDf() {
    qputenv("PATH", m_originalPath);
}

FakeDf FakeDf::hanging() {
    // `exec` keeps the shell's process id, so the noted id is that of the sleep.
    return FakeDf("echo $$ > \"$0.pid\"\nexec sleep 30\n");
}

bool FakeDf::isRunning() const {
    QFile noted(pidFile());
    if (!noted.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pid = noted.readAll().trimmed();
    return !pid.isEmpty() && QFileInfo::exists(QStringLiteral("/proc/") + QString::fromLatin1(pid));
}

} // namespace testing
