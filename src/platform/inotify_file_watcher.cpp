#include "platform/inotify_file_watcher.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace wendle {

namespace {

// What another program does to a file in a folder: writes it in place, renames a file onto its
// name or away from it, creates or deletes it; and the folder itself going away.
constexpr quint32 folderEvents = IN_CLOSE_WRITE | IN_MODIFY | IN_MOVED_TO | IN_MOVED_FROM |
                                 IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr quint32 inPlaceEvents = IN_CLOSE_WRITE | IN_MODIFY;
constexpr quint32 folderGoneEvents = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED;

// The final target of a link, also when it does not exist (yet); empty for anything else.
QString linkTarget(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return {};
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

} // namespace

InotifyFileWatcher::InotifyFileWatcher(QObject* parent)
    : QObject(parent) {
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InotifyFileWatcher::onReadable);
}

InotifyFileWatcher::~InotifyFileWatcher() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void InotifyFileWatcher::watch(const QString& path, std::function<void(FileEvent)> onChange) {
    m_path = QFileInfo(path).absoluteFilePath();
    m_onChange = std::move(onChange);
    arm();
}

void InotifyFileWatcher::arm() {
    if (m_fd < 0)
        return;
    for (auto it = m_names.cbegin(); it != m_names.cend(); ++it)
        inotify_rm_watch(m_fd, it.key());
    m_names.clear();
    const QFileInfo file(m_path);
    addFolderWatch(file.absolutePath(), QFile::encodeName(file.fileName()));
    m_target = linkTarget(m_path);
    if (!m_target.isEmpty()) {
        const QFileInfo target(m_target);
        addFolderWatch(target.absolutePath(), QFile::encodeName(target.fileName()));
    }
}

void InotifyFileWatcher::addFolderWatch(const QString& folder, const QByteArray& name) {
    // The same folder twice gives the same watch: the names gather under it.
    const int wd = inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), folderEvents);
    if (wd >= 0)
        m_names[wd].insert(name);
}

void InotifyFileWatcher::onReadable() {
    bool changed = false;
    bool inPlace = false;
    bool rearm = false;
    alignas(inotify_event) char buffer[8192];
    while (true) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t offset = 0; offset < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            offset += ssize_t(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                // Events were lost: what the file holds can only be told by reading it.
                changed = inPlace = true;
                continue;
            }
            const auto names = m_names.constFind(event->wd);
            if (names == m_names.cend())
                continue;
            if (event->mask & folderGoneEvents) {
                changed = rearm = true;
                continue;
            }
            if (event->len == 0 || !names->contains(QByteArray(event->name)))
                continue;
            changed = true;
            inPlace = inPlace || (event->mask & inPlaceEvents);
        }
    }
    // A link pointed elsewhere, or a file replaced by a link: the target's folder changes.
    if (rearm || (changed && linkTarget(m_path) != m_target))
        arm();
    if (changed && m_onChange)
        m_onChange(inPlace ? FileEvent::writtenInPlace : FileEvent::replaced);
}

} // namespace wendle
