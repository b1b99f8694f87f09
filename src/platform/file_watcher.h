#pragma once

#include <QString>

#include <functional>

namespace wendle {

// How a watched file changed. A replacement (a rename onto its name, a removal, a new file) puts
// another file in its place; a write in place keeps the file and may keep its size and times.
enum class FileEvent { replaced, writtenInPlace };

// Tells when a file may have been changed by anyone, this process included. Several changes in
// a row may come as one call or as many; the watcher never says what the file now holds.
class FileWatcher {
public:
    virtual ~FileWatcher() = default;
    // Starts watching path (one file; a later call replaces it). onChange runs on the main thread.
    virtual void watch(const QString& path, std::function<void(FileEvent)> onChange) = 0;
};

} // namespace wendle
