#pragma once

#include "services/exiftool/exiftool.h"
#include "services/exiftool/exiftool_session.h"

#include <QCoro/QCoroTask>
#include <QtGlobal>
#include <coroutine>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

// The ExifTool sessions of one import run. Copies go through several of them at once, one command per
// session at a time, so that a machine's cores all write metadata. `warmUp` starts them ahead of the
// first copy: each process then has Perl and ExifTool's writer loaded by the time a copy needs it,
// which is most of what a first command costs.
class ExifToolSessions {
public:
    // At most this many sessions, whatever the machine.
    static constexpr int maxCount = 4;

    // One session per core, at most `maxCount`, at most one per copy, at least one.
    static int countFor(qint64 copies);

    // `count` sessions whose processes work in the open folder `folder` (see
    // `ExifTool::Session::setWorkingFolder`), which the caller keeps open while they live.
    ExifToolSessions(const ExifTool &exifTool, int count, int folder);
    ExifToolSessions(const ExifToolSessions &) = delete;
    ExifToolSessions &operator=(const ExifToolSessions &) = delete;

    int size() const { return int(m_sessions.size()); }

    // Starts every session now with one small write and a reading of it, in a private temporary folder
    // that is removed afterwards; nothing is written in the working folder. Returns at once.
    void warmUp();

    // The session `index`, once its warm-up, if any, has ended.
    QCoro::Task<ExifTool::Session *> session(int index);

    // Lends the index of a session that nobody is using, waiting for one to be given back when all are
    // lent; those waiting are served in the order they asked. Only sessions kept (see `keep`) are lent.
    QCoro::Task<int> borrow();
    // Ends the loan of the session `index`: it goes to the first one waiting, if any.
    void giveBack(int index);

    // Cuts short the warm-ups of the sessions from `count` on: they will not be needed.
    void keep(int count);

    // Stops every session: warm-ups still running are cut short, the other processes are told to stop
    // and waited for. Called once the run has ended; a later command starts a fresh process.
    QCoro::Task<void> close();

private:
    // The warm-up keeps its session alive until it has ended, also should the run end first.
    static QCoro::Task<void> warm(std::shared_ptr<ExifTool::Session> session);

    // Suspends a borrower until `giveBack` hands it a session.
    struct Wait {
        ExifToolSessions *sessions;
        int *index;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> borrower) {
            sessions->m_waiting.push_back({borrower, index});
        }
        void await_resume() const noexcept {}
    };

    std::vector<std::shared_ptr<ExifTool::Session>> m_sessions;
    // Which sessions are lent, and how many of them may be (the rest were let go by `keep`).
    std::vector<bool> m_lent;
    int m_kept = 0;
    // The borrowers waiting, and where each wants the index it gets.
    std::deque<std::pair<std::coroutine_handle<>, int *>> m_waiting;
    // The warm-up of each session while it has not been awaited.
    std::vector<std::optional<QCoro::Task<void>>> m_warmUps;
};
