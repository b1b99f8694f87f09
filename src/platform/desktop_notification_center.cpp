#include "platform/desktop_notification_center.h"

#include "platform/clock.h"
#include "platform/disk_io.h"
#include "platform/regular_file.h"
#include "platform/scheduler.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QVariantMap>

#include <algorithm>
#include <cstdio>

namespace wendle {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");
const QString interfaceName = QStringLiteral("org.freedesktop.Notifications");
const QString appName = QStringLiteral("Wendle");
const QString desktopId = QStringLiteral(WENDLE_DESKTOP_ID);

// Qt timers run on the monotonic clock, which stands still while the machine sleeps; a timer
// that never waits longer than this also notices a wall clock that moved.
constexpr qint64 longestWaitMs = 60 * 60 * 1000;

// The first moment of the day at or after the hour. A time that a daylight-saving change skips
// becomes the first minute after the gap.
std::optional<QDateTime> localMoment(QDate date, int hour) {
    if (hour < 0 || hour > 23)
        return std::nullopt;
    for (int minute = hour * 60; minute < 24 * 60; ++minute) {
        const QDateTime moment(date, QTime(minute / 60, minute % 60), Qt::LocalTime);
        if (moment.isValid())
            return moment;
    }
    return std::nullopt;
}

// Servers that read markup in the body get it escaped; the summary is always plain text.
QString escapedMarkup(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += u"&amp;";
        else if (c == u'<')
            out += u"&lt;";
        else if (c == u'>')
            out += u"&gt;";
        else
            out += c;
    }
    return out;
}

} // namespace

DesktopNotificationCenter::DesktopNotificationCenter(const QString& dataFolder, Clock* clock,
                                                     Scheduler* scheduler, QDBusConnection bus,
                                                     std::shared_ptr<DiskIo> disk, QObject* parent)
    : QObject(parent)
    , m_filePath(dataFolder + u'/' + fileName())
    , m_clock(clock)
    , m_scheduler(scheduler)
    , m_bus(std::move(bus))
    , m_disk(disk ? std::move(disk) : std::make_shared<DiskIo>()) {
    Q_ASSERT(m_clock && m_scheduler);
    listenToServer();
    load();
    // What came due while the application was not running is shown now if it is still its day.
    rearm();
}

DesktopNotificationCenter::~DesktopNotificationCenter() = default;

NotificationPermission DesktopNotificationCenter::permission() const {
    return NotificationPermission::allowed;
}

void DesktopNotificationCenter::requestPermission(std::function<void(bool granted)> answer) {
    if (answer)
        answer(true);
}

QList<NotificationRequest> DesktopNotificationCenter::pendingRequests() const {
    QList<NotificationRequest> requests;
    requests.reserve(m_pending.size());
    for (const Pending& pending : m_pending)
        requests.append(pending.request);
    return requests;
}

void DesktopNotificationCenter::submit(const NotificationRequest& request) {
    submitAll({request});
}

void DesktopNotificationCenter::submitAll(const QList<NotificationRequest>& requests) {
    if (requests.isEmpty())
        return;
    QHash<QString, qsizetype> indexOf;
    indexOf.reserve(m_pending.size());
    for (qsizetype i = 0; i < m_pending.size(); ++i)
        indexOf.insert(m_pending[i].request.identifier, i);
    const QDateTime now = m_clock->now().toUTC();
    for (const NotificationRequest& request : requests) {
        Pending pending{request, {}};
        if (request.trigger.kind == NotificationTrigger::Kind::interval)
            pending.intervalDue = now.addSecs(request.trigger.seconds);
        const auto same = indexOf.constFind(request.identifier);
        if (same != indexOf.cend()) {
            m_pending[*same] = std::move(pending);
        } else {
            indexOf.insert(request.identifier, m_pending.size());
            m_pending.append(std::move(pending));
        }
    }
    save();
    arm();
}

void DesktopNotificationCenter::withdraw(const QStringList& identifiers) {
    // A set: withdrawing every one of many pending requests stays linear.
    const QSet<QString> gone(identifiers.cbegin(), identifiers.cend());
    const auto removed =
        m_pending.removeIf([&](const Pending& p) { return gone.contains(p.request.identifier); });
    if (removed == 0)
        return;
    save();
    arm();
}

void DesktopNotificationCenter::showNow(const NotificationRequest& request) {
    deliver(request);
}

std::optional<QDateTime> DesktopNotificationCenter::dueMoment(const Pending& pending) const {
    const NotificationTrigger& trigger = pending.request.trigger;
    if (trigger.kind == NotificationTrigger::Kind::interval)
        return pending.intervalDue.isValid() ? std::optional(pending.intervalDue) : std::nullopt;
    const auto date = trigger.calendarDate();
    if (!date)
        return std::nullopt;
    return localMoment(*date, trigger.hour);
}

std::optional<QDate> DesktopNotificationCenter::triggerDay(const Pending& pending) const {
    if (pending.request.trigger.kind == NotificationTrigger::Kind::interval) {
        if (!pending.intervalDue.isValid())
            return std::nullopt;
        return pending.intervalDue.toLocalTime().date();
    }
    return pending.request.trigger.calendarDate();
}

void DesktopNotificationCenter::rearm() {
    const QDateTime now = m_clock->now();
    const QDate today = now.toLocalTime().date();
    QList<NotificationRequest> due;
    const auto finished = m_pending.removeIf([&](const Pending& pending) {
        const auto day = triggerDay(pending);
        if (day && *day < today)
            return true; // its day has passed: the task has arrived without it
        const auto moment = dueMoment(pending);
        if (!moment || *moment > now)
            return false;
        due.append(pending.request);
        return true;
    });
    if (finished > 0)
        save();
    for (const NotificationRequest& request : std::as_const(due))
        deliver(request);
    arm();
}

void DesktopNotificationCenter::arm() {
    delete m_timer;
    m_timer = nullptr;
    std::optional<QDateTime> earliest;
    for (const Pending& pending : std::as_const(m_pending)) {
        const auto moment = dueMoment(pending);
        if (moment && (!earliest || *moment < *earliest))
            earliest = moment;
    }
    if (!earliest)
        return;
    const qint64 wait = std::clamp(m_clock->now().msecsTo(*earliest), qint64(0), longestWaitMs);
    m_timer = new QObject(this);
    m_scheduler->after(int(wait), m_timer, [this] { rearm(); });
}

void DesktopNotificationCenter::deliver(const NotificationRequest& request) {
    const QDBusMessage ask = QDBusMessage::createMethodCall(service, objectPath, interfaceName,
                                                            QStringLiteral("GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, request](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                const QDBusPendingReply<QStringList> reply = *call;
                // A server that cannot say gets the safe form.
                const bool markup =
                    reply.isError() || reply.value().contains(QStringLiteral("body-markup"));
                notify(request, markup);
            });
}

void DesktopNotificationCenter::notify(const NotificationRequest& request, bool bodyMarkup) {
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), desktopId);
    if (request.defaultSound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    else
        hints.insert(QStringLiteral("suppress-sound"), true);

    QDBusMessage call = QDBusMessage::createMethodCall(service, objectPath, interfaceName,
                                                       QStringLiteral("Notify"));
    // A click on the notification's body is the "default" action; servers that draw actions
    // as buttons show the label.
    const QStringList actions{QStringLiteral("default"), appName};
    call << appName << uint(0) << desktopId << request.title
         << (bodyMarkup ? escapedMarkup(request.body) : request.body) << actions << hints
         << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, identifier = request.identifier](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> reply = *finished;
                if (!reply.isError())
                    m_shown.insert(reply.value(), QString());
                Q_EMIT deliveryFinished(identifier);
            });
}

void DesktopNotificationCenter::listenToServer() {
    if (!m_bus.isConnected())
        return;
    m_bus.connect(service, objectPath, interfaceName, QStringLiteral("ActivationToken"), this,
                  SLOT(onActivationToken(uint, QString)));
    m_bus.connect(service, objectPath, interfaceName, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(service, objectPath, interfaceName, QStringLiteral("NotificationClosed"), this,
                  SLOT(onClosed(uint, uint)));
    // A server that starts again counts its ids from the start, for other programs too.
    auto* restarts =
        new QDBusServiceWatcher(service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(restarts, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { m_shown.clear(); });
}

void DesktopNotificationCenter::onActivationToken(uint id, const QString& token) {
    const auto shown = m_shown.find(id);
    if (shown != m_shown.end())
        *shown = token;
}

void DesktopNotificationCenter::onActionInvoked(uint id, const QString& action) {
    if (action != u"default" || !m_shown.contains(id))
        return;
    Q_EMIT opened(m_shown.take(id));
}

void DesktopNotificationCenter::onClosed(uint id, uint) {
    m_shown.remove(id);
}

// Anything at the file's place that is not a regular file of its own (a link, a device, a FIFO,
// a folder) or that cannot be read is moved aside unopened, so that nothing blocks and the next
// write has the place to itself.
void DesktopNotificationCenter::load() {
    FileRead read = readRegularFile(m_filePath, Links::refuse);
    if (read.status == FileRead::Status::read)
        m_pending = decodeNotificationFile(read.bytes);
    else if (read.status != FileRead::Status::missing)
        setAside();
}

void DesktopNotificationCenter::setAside() {
    const QFileInfo file(m_filePath);
    const QString stamp = m_clock->now().toString(u"yyyy-MM-ddTHH-mm-ss-zzz");
    const QString target =
        file.path() + QStringLiteral("/notifications.unreadable-") + stamp + u".json";
    m_disk->rename(m_filePath, target);
}

void DesktopNotificationCenter::save() const {
    // Failures are silent: the requests stay in memory for this run.
    if (m_disk->makeDirectory(QFileInfo(m_filePath).absolutePath()))
        m_disk->writeFileAtomically(m_filePath, encodeNotificationFile(m_pending));
}

} // namespace wendle
