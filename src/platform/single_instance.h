#pragma once

#include <QByteArrayView>
#include <QObject>

class QSocketNotifier;

namespace wendle {

// Keeps Wendle to one process per user: the first holds a lock file and listens on a local
// socket beside it; a later launch hands its activation token over that socket and leaves.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // folder holds the lock and the socket (the user's runtime folder).
    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock; false when another instance holds it. Needs no application object, so
    // a later launch can leave before it connects to the display.
    bool becomePrimary();
    // Starts taking requests from later launches; needs the application object.
    void listen();

    // From a later launch: asks the running instance to come forward, with its entry field
    // focused when newTask is set. False when it could not be reached.
    bool activatePrimary(const QString& token, bool newTask = false);

    // Whether the launch carries "--new-task", the one argument, passed by the desktop entry's
    // "New Task" action.
    static bool wantsNewTask(int argc, const char* const* argv);

    // The token of the launch that started this process (XDG activation or X11 startup id).
    static QString launchToken();
    // The folder used when none is given: the runtime folder, else the temporary one.
    static QString defaultFolder();

Q_SIGNALS:
    void activationRequested(const QString& token);
    // A later launch from the "New Task" action.
    void newTaskRequested(const QString& token);

private:
    void acceptConnections();
    void handleLine(QByteArrayView line);

    QString m_lockPath;
    QString m_socketPath;
    int m_lockFd = -1;
    int m_listenFd = -1;
    QSocketNotifier* m_listening = nullptr;
};

} // namespace wendle
