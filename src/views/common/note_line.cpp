#include "views/common/note_line.h"

#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace wendle {

NoteLine::NoteLine(int position, QWidget* parent)
    : TextBlock(parent)
    , m_position(position) {
    setObjectName(u"note"_s + QString::number(position));
}

void NoteLine::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        TextBlock::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    Q_EMIT doubleClicked(m_position);
}

} // namespace wendle
