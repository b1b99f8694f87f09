#include "store/archive_load.h"

namespace wendle {

ArchiveLoad::~ArchiveLoad() {
    wait();
}

void ArchiveLoad::start(QByteArray bytes, std::vector<ArchiveSpan> spans,
                        std::function<void()> arrived) {
    std::promise<std::optional<Archive>> promise;
    m_result = promise.get_future().share();
    m_thread = std::thread([bytes = std::move(bytes), spans = std::move(spans),
                            arrived = std::move(arrived), promise = std::move(promise)]() mutable {
        std::optional<Archive> archive = decodeDeferredArchive(bytes, spans);
        // Told first: whoever the news reaches waits the last moment for the value.
        arrived();
        promise.set_value(std::move(archive));
    });
}

const std::optional<Archive>& ArchiveLoad::result() const {
    return m_result.get();
}

void ArchiveLoad::wait() {
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace wendle
