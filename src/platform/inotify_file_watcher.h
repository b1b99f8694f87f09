#pragma once

#include "platform/file_watcher.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>

class QSocketNotifier;

namespace wendle {

// Watches one file through inotify on its folder, since a file replaced by a rename ends a watch
// on the file itself. When the path is a symbolic link, the folder of its target is watched as
// well, and the watch follows the link when it is pointed elsewhere.
class InotifyFileWatcher final : public QObject, public FileWatcher {
    Q_OBJECT

public:
    explicit InotifyFileWatcher(QObject* parent = nullptr);
    ~InotifyFileWatcher() override;

    void watch(const QString& path, std::function<void(FileEvent)> onChange) override;
    bool isActive() const { return m_fd >= 0; }

private:
    void arm();
    void addFolderWatch(const QString& folder, const QByteArray& name);
    void onReadable();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QString m_path;
    QString m_target; // where the link pointed when armed; empty for a plain file
    QHash<int, QSet<QByteArray>> m_names; // folder watch -> the entry names that matter in it
    std::function<void(FileEvent)> m_onChange;
};

} // namespace wendle
