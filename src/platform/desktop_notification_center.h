#pragma once

#include "platform/notification_center.h"
#include "platform/notification_file.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QHash>
#include <QObject>

#include <memory>

namespace wendle {

class Clock;
class DiskIo;
class Scheduler;

// The notification service of a Linux desktop only shows what it is handed at that moment, so
// this centre keeps the pending requests itself, in a small file of the data folder, and hands
// each to org.freedesktop.Notifications when its time comes.
class DesktopNotificationCenter final : public QObject, public NotificationCenter {
    Q_OBJECT

public:
    // The data folder need not exist yet; it is made at the first write. A null disk is the
    // real file system.
    DesktopNotificationCenter(const QString& dataFolder, Clock* clock, Scheduler* scheduler,
                              QDBusConnection bus, std::shared_ptr<DiskIo> disk = {},
                              QObject* parent = nullptr);
    ~DesktopNotificationCenter() override;

    static QString fileName() { return QStringLiteral("notifications.json"); }
    QString filePath() const { return m_filePath; }

    NotificationPermission permission() const override;
    void requestPermission(std::function<void(bool granted)> answer) override;
    QList<NotificationRequest> pendingRequests() const override;
    void submit(const NotificationRequest& request) override;
    // One write of the file for all of them.
    void submitAll(const QList<NotificationRequest>& requests) override;
    void withdraw(const QStringList& identifiers) override;

    // Hands the request to the desktop at once, whatever its trigger, and keeps it nowhere: for
    // what the user must hear of now, such as changes that cannot be saved.
    void showNow(const NotificationRequest& request);

    // Shows what is due, drops what belongs to an earlier day and arms the timer again. The
    // shell calls it after a wake, a clock jump or a time-zone change; the timer calls it too.
    void rearm();

Q_SIGNALS:
    // The notification service answered the Notify call for this request, or failed to.
    void deliveryFinished(const QString& identifier);
    // The user clicked one of the notifications shown: Wendle should come forward, using the
    // server's activation token when it sent one.
    void opened(const QString& activationToken);

private Q_SLOTS:
    void onActivationToken(uint id, const QString& token);
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    using Pending = PendingNotification;

    std::optional<QDateTime> dueMoment(const Pending& pending) const;
    std::optional<QDate> triggerDay(const Pending& pending) const;
    void arm();
    void deliver(const NotificationRequest& request);
    void notify(const NotificationRequest& request, bool bodyMarkup);

    void listenToServer();
    void load();
    void setAside();
    void save() const;

    QString m_filePath;
    Clock* m_clock;
    Scheduler* m_scheduler;
    QDBusConnection m_bus;
    std::shared_ptr<DiskIo> m_disk;
    QList<Pending> m_pending;
    // The server's ids of the notifications on screen, with the activation token that came
    // for one before its click. The server's signals reach every client, so only these count.
    QHash<uint, QString> m_shown;
    QObject* m_timer = nullptr; // context of the armed timer; deleting it disarms
};

} // namespace wendle
