#include "app/save_failure_report.h"

#include "app/write_failure_text.h"
#include "language/i18n.h"
#include "state/notice_board.h"
#include "store/store.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace wendle {

SaveFailureReport::SaveFailureReport(Store& store, NoticeBoard& board, Notify notify,
                                     QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_board(board)
    , m_notify(std::move(notify)) {
    // Queued: the store announces it from inside a change, and the notice is a view's business.
    connect(&m_store, &Store::saveFailureChanged, this, &SaveFailureReport::update,
            Qt::QueuedConnection);
    update();
}

void SaveFailureReport::update() {
    const bool failing = m_store.lastSaveFailed();
    const bool newRun = failing && !m_failing;
    m_failing = failing;
    const QString line = failing ? saveFailureText(m_store.lastSaveError()) : QString();
    if (failing) {
        Notice notice;
        notice.topic = Notice::Topic::saving;
        notice.text = line;
        const QString reason = systemErrorText(m_store.lastSaveError());
        notice.detail = QDir::toNativeSeparators(m_store.fileURL()) +
                        (reason.isEmpty() ? QString() : u": "_s + reason);
        notice.dismissible = false;
        m_board.post(notice);
    } else {
        m_board.withdraw(Notice::Topic::saving);
    }
    if (newRun && m_notify)
        m_notify(I18n::t(u"Wendle could not save your tasks"_s), line);
    if (line != m_trayLine) {
        m_trayLine = line;
        Q_EMIT trayLineChanged();
    }
}

} // namespace wendle
