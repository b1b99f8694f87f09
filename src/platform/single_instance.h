#pragma once

#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QPointer>

class QSocketNotifier;

namespace wendle {

class LineConnection;
class Scheduler;

// Keeps Wendle to one process per user: the first holds a lock file and listens on a local
// socket beside it; a later launch hands its activation token over that socket and leaves.
// Both live in a folder private to the user, and each side checks that the other runs as the
// same user.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Claim { primary, heldElsewhere, failed };

    // Why a claim or a hand-over failed, and where.
    struct Failure {
        enum class Kind {
            none,
            folderNotPrivate, // not a real folder of the user's
            lockNotCreated,   // error says why
            lockNotOurs,      // a folder, a link or another user's file in the lock's place
            noAnswer,         // the lock is held, but nobody took the hand-over
        };
        Kind kind = Kind::none;
        QString path;
        int error = 0;
    };

    // More at once than any number of launches a user starts together.
    static constexpr int maxConnections = 16;
    // Descriptors kept free for saving: a connection that would use one of them is refused.
    static constexpr int descriptorReserve = 64;

    // folder holds the lock and the socket (the user's runtime folder).
    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock. The folder must be the user's own and closed to others; a missing one
    // is made. Needs no application object, so a later launch can leave before it connects to
    // the display.
    Claim becomePrimary();
    // Starts taking requests from later launches; needs the application object. The scheduler
    // times idle connections out.
    void listen(Scheduler& scheduler);

    // From a later launch: asks the running instance to come forward, with its entry field
    // focused when newTask is set. False when it could not be reached.
    bool activatePrimary(const QString& token, bool newTask = false);

    const Failure& failure() const { return m_failure; }

    // Whether the launch carries "--new-task", the one argument, passed by the desktop entry's
    // "New Task" action.
    static bool wantsNewTask(int argc, const char* const* argv);

    // The token of the launch that started this process (XDG activation or X11 startup id).
    static QString launchToken();
    // The folder used when none is given: the runtime folder when it is private to the user,
    // else "wendle" in the cache folder. A name in the shared /tmp could be taken first by
    // another user.
    static QString defaultFolder();

Q_SIGNALS:
    void activationRequested(const QString& token);
    // A later launch from the "New Task" action.
    void newTaskRequested(const QString& token);

private:
    Claim fail(Failure::Kind kind, const QString& path, int error = 0);
    void acceptConnections();
    void admit(int fd);
    void handleLine(QByteArrayView line);

    QString m_folder;
    QString m_lockPath;
    QString m_socketPath;
    int m_lockFd = -1;
    int m_listenFd = -1;
    QSocketNotifier* m_listening = nullptr;
    Scheduler* m_scheduler = nullptr;
    QList<QPointer<LineConnection>> m_connections; // oldest first
    Failure m_failure;
};

} // namespace wendle
