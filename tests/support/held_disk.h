#pragma once

#include "platform/disk_io.h"

#include <QList>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace wendle::test {

// The real file system, where a test can hold the writes of the day file at their start until
// it lets them go: the writer thread then stands inside a write for as long as the test needs.
// Or it holds the writer's looks at the day file's stamp (those of any thread but the one that
// made this disk), which come just before it writes. Every atomic write is logged with its
// target and bytes, in the order they began.
class HeldDisk : public DiskIo {
public:
    struct Write {
        QString path;
        QByteArray bytes;
    };

    void hold() {
        const std::lock_guard guard(m_mutex);
        m_holding = true;
    }
    void holdLooks() {
        const std::lock_guard guard(m_mutex);
        m_holdingLooks = true;
    }
    void release() {
        const std::lock_guard guard(m_mutex);
        m_holding = false;
        m_holdingLooks = false;
        m_changed.notify_all();
    }
    // Writes of the day file fail with this errno, as on a full disk; 0 lets them through.
    void failWith(int error) {
        const std::lock_guard guard(m_mutex);
        m_error = error;
    }
    // Until a write of the day file is held; false after a generous bound, so that a broken
    // store fails the test instead of hanging it.
    bool waitUntilHeld() {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, bound, [this] { return m_held > 0; });
    }

    QList<Write> writes() const {
        const std::lock_guard guard(m_mutex);
        return m_writes;
    }
    QList<QByteArray> dayFileWrites() const {
        QList<QByteArray> bytes;
        for (const Write& write : writes()) {
            if (write.path.endsWith(QStringLiteral("/today.json")))
                bytes.append(write.bytes);
        }
        return bytes;
    }

    std::optional<FileStamp> stamp(const QString& path) override {
        {
            std::unique_lock lock(m_mutex);
            if (m_holdingLooks && std::this_thread::get_id() != m_owner)
                waitForRelease(lock, m_holdingLooks);
        }
        return DiskIo::stamp(path);
    }

    bool writeFileAtomically(const QString& path, const QByteArray& data) override {
        {
            std::unique_lock lock(m_mutex);
            m_writes.append({path, data});
            if (m_holding && path.endsWith(QStringLiteral("/today.json")))
                waitForRelease(lock, m_holding);
            if (m_error != 0 && path.endsWith(QStringLiteral("/today.json"))) {
                errno = m_error;
                return false;
            }
        }
        return DiskIo::writeFileAtomically(path, data);
    }

private:
    void waitForRelease(std::unique_lock<std::mutex>& lock, const bool& holding) {
        ++m_held;
        m_changed.notify_all();
        m_changed.wait_for(lock, bound, [&holding] { return !holding; });
        --m_held;
    }

    static constexpr std::chrono::seconds bound{30};
    const std::thread::id m_owner = std::this_thread::get_id();
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_holding = false;
    bool m_holdingLooks = false;
    int m_held = 0;
    int m_error = 0;
    QList<Write> m_writes;
};

} // namespace wendle::test
