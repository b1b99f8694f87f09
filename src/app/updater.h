#pragma once

#include "platform/scheduler.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

class QProcess;
class QSettings;
class QWidget;

namespace wendle {

// What a check found.
struct UpdateAnswer {
    enum class Kind { newer, upToDate, failed, noFeed };
    Kind kind = Kind::noFeed;
    QString version; // the feed's latest version
    QUrl page;       // where that version is described
    QString reason;  // why the check failed, for the user
};

// Check for Updates: reads a small JSON release feed ({"version": "1.5.0", "url": "https://…"})
// over https and compares its version with this one. It never downloads or runs anything. The
// fetch itself runs in the wendle-feed helper, so that the application never loads QtNetwork.
class Updater : public QObject {
    Q_OBJECT

public:
    // The feed is the "updateFeedURL" preference, else the build's; none means the system's
    // package manager brings updates.
    explicit Updater(QSettings& prefs, QObject* parent = nullptr);
    ~Updater() override;

    QUrl feedUrl() const;
    void setCurrentVersion(const QString& version) { m_currentVersion = version; }
    // Tests serve their feed over plain http on the loopback interface.
    void setAllowLoopbackHttp(bool allow) { m_allowLoopbackHttp = allow; }
    // The helper is found beside the executable, then in its installed place; tests name theirs.
    void setHelperPath(const QString& path) { m_helperPath = path; }
    QString helperPath() const;
    // Times the guard that kills a helper which outlives its own transfer timeout.
    void setScheduler(Scheduler& scheduler) { m_scheduler = &scheduler; }

    // Reads the feed and emits answered.
    void check();
    // Checks and shows the answer in a dialog over parent.
    void checkInteractively(QWidget* parent);
    // The check run at launch when "automaticallyCheckForUpdates" is true, at most once a day;
    // only a newer version is shown. False when no check was started.
    bool checkAutomatically(const QDateTime& now, QWidget* parent);

    // Negative, zero or positive as a is older than, the same as or newer than b; numeric
    // dot-separated parts, missing parts read as 0, a leading "v" ignored.
    static int compareVersions(const QString& a, const QString& b);
    // The answer for a feed's bytes.
    static UpdateAnswer answerFor(const QByteArray& feed, const QString& currentVersion);

Q_SIGNALS:
    void answered(const wendle::UpdateAnswer& answer);

private:
    UpdateAnswer answerForHelper(const QByteArray& output) const;
    void finish(QProcess* helper, const UpdateAnswer& answer);
    void show(const UpdateAnswer& answer, QWidget* parent) const;

    QSettings& m_prefs;
    QtScheduler m_timers;
    Scheduler* m_scheduler = &m_timers;
    QString m_helperPath;
    QString m_currentVersion;
    bool m_allowLoopbackHttp = false;
};

} // namespace wendle
