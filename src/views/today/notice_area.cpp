#include "views/today/notice_area.h"

#include "state/notice_board.h"
#include "views/today/notice_bar.h"

#include <QHash>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
QString nameOf(Notice::Topic topic) {
    switch (topic) {
    case Notice::Topic::saving:
        return u"notice:saving"_s;
    case Notice::Topic::quickAddKey:
        return u"notice:quickAddKey"_s;
    case Notice::Topic::startAtLogin:
        return u"notice:startAtLogin"_s;
    }
    return {};
}
} // namespace

NoticeArea::NoticeArea(NoticeBoard& board, QWidget* parent)
    : QWidget(parent)
    , m_board(board)
    , m_column(new QVBoxLayout(this)) {
    setObjectName(u"noticeArea"_s);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    connect(&m_board, &NoticeBoard::changed, this, &NoticeArea::rebuild);
    rebuild();
}

void NoticeArea::rebuild() {
    // The bars of notices still there are kept: one may be delivering the click that changed
    // the board.
    QHash<QString, NoticeBar*> bars;
    while (QLayoutItem* item = m_column->takeAt(0)) {
        if (auto* bar = qobject_cast<NoticeBar*>(item->widget()))
            bars.insert(bar->objectName(), bar);
        delete item;
    }
    for (const Notice& notice : m_board.notices()) {
        NoticeBar* bar = bars.take(nameOf(notice.topic));
        if (!bar) {
            bar = new NoticeBar(this);
            bar->setObjectName(nameOf(notice.topic));
            const Notice::Topic topic = notice.topic;
            connect(bar, &NoticeBar::actionTriggered, this,
                    [this, topic] { m_board.invoke(topic); });
            connect(bar, &NoticeBar::dismissed, this, [this, topic] { m_board.dismiss(topic); });
        }
        bar->setText(notice.text);
        bar->setDetail(notice.detail);
        bar->setActionTitle(notice.actionTitle);
        bar->setDismissible(notice.dismissible);
        m_column->addWidget(bar);
        bar->show(); // at once, not on the next turn: hidden widgets take no room
    }
    for (NoticeBar* gone : std::as_const(bars)) {
        gone->hide();
        gone->setObjectName(QString());
        gone->deleteLater();
    }
    setVisible(!m_board.notices().isEmpty());
}

} // namespace wendle
