#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>

#include <csignal>
#include <functional>
#include <grp.h>
#include <optional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wendle::test {

// Another local user, for tests of what a stranger's process can reach. Only root can act as
// one; other runs skip those tests with this text.
inline constexpr uid_t otherUid = 65534; // "nobody"
inline constexpr gid_t otherGid = 65534;
inline const char* const needsRoot =
    "needs root, to act as a second local user (uid 65534) in a child process";

inline bool canActAsOtherUser() {
    return ::geteuid() == 0;
}

// Runs work in a child process as the other user; its result is the child's exit code. The
// child only makes system calls: it shares the test's memory but not its event loop.
inline pid_t startAsOtherUser(const std::function<int()>& work) {
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    if (::setgroups(0, nullptr) != 0 || ::setgid(otherGid) != 0 || ::setuid(otherUid) != 0)
        ::_exit(100);
    ::_exit(work());
}

// The child's exit code once it has ended, turning the event loop meanwhile; nothing when it
// did not end in time (it is then killed) or did not exit normally.
inline std::optional<int> waitForChild(pid_t pid, int timeoutMs = 10000) {
    const QDeadlineTimer deadline(timeoutMs);
    int status = 0;
    while (true) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
        if (done < 0 || deadline.hasExpired()) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return std::nullopt;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

} // namespace wendle::test
