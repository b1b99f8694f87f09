#pragma once

#include "platform/file_watcher.h"

namespace wendle::test {

// Stands in for the file system's notices: a test changes the file, then says so.
class FakeFileWatcher final : public FileWatcher {
public:
    QString path;

    void watch(const QString& file, std::function<void(FileEvent)> onChange) override {
        path = file;
        m_onChange = std::move(onChange);
    }

    void fire(FileEvent event = FileEvent::replaced) {
        if (m_onChange)
            m_onChange(event);
    }

private:
    std::function<void(FileEvent)> m_onChange;
};

} // namespace wendle::test
