#include "state/notice_board.h"

#include <algorithm>

namespace wendle {

const Notice* NoticeBoard::find(Notice::Topic topic) const {
    const auto it = std::find_if(m_notices.cbegin(), m_notices.cend(),
                                 [topic](const Notice& n) { return n.topic == topic; });
    return it == m_notices.cend() ? nullptr : &*it;
}

void NoticeBoard::post(const Notice& notice) {
    const auto same = std::find_if(m_notices.begin(), m_notices.end(),
                                   [&](const Notice& n) { return n.topic == notice.topic; });
    if (same != m_notices.end()) {
        if (*same == notice)
            return;
        *same = notice;
    } else {
        const auto after = std::find_if(m_notices.begin(), m_notices.end(),
                                        [&](const Notice& n) { return n.topic > notice.topic; });
        m_notices.insert(after, notice);
    }
    Q_EMIT changed();
}

void NoticeBoard::withdraw(Notice::Topic topic) {
    if (m_notices.removeIf([topic](const Notice& n) { return n.topic == topic; }) > 0)
        Q_EMIT changed();
}

void NoticeBoard::dismiss(Notice::Topic topic) {
    const Notice* notice = find(topic);
    if (notice && notice->dismissible)
        withdraw(topic);
}

void NoticeBoard::invoke(Notice::Topic topic) {
    const Notice* notice = find(topic);
    if (notice && !notice->actionTitle.isEmpty())
        Q_EMIT actionInvoked(topic);
}

} // namespace wendle
