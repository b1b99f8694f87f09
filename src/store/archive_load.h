#pragma once

#include "model/day_file_codec.h"

#include <QByteArray>

#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace wendle {

// Decodes the archive of a day file on a thread of its own while the rest of the program starts.
// The result is taken once, waiting for it if it is not in yet.
class ArchiveLoad {
public:
    ArchiveLoad() = default;
    ArchiveLoad(const ArchiveLoad&) = delete;
    ArchiveLoad& operator=(const ArchiveLoad&) = delete;
    ~ArchiveLoad();

    // `arrived` runs on the decoding thread, just before the result can be taken.
    void start(QByteArray bytes, std::vector<ArchiveSpan> spans, std::function<void()> arrived);
    // Waits for the decoding; nullopt when the archive did not decode.
    const std::optional<Archive>& result() const;
    void wait();

private:
    std::shared_future<std::optional<Archive>> m_result;
    std::thread m_thread;
};

} // namespace wendle
