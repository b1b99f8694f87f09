#include "language/i18n.h"
#include "views/common/menu_style.h"
#include "views/common/row_edit_rules.h"
#include "views/today/row_host.h"
#include "views/today/row_view.h"

#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace wendle {

void RowView::enterEvent(QEnterEvent*) {
    m_hovering = true;
    showMarks();
    relayout();
}

void RowView::leaveEvent(QEvent*) {
    m_hovering = false;
    showMarks();
    relayout();
}

void RowView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    m_pressed = true;
    m_pressPos = event->position().toPoint();
}

void RowView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint moved = event->position().toPoint() - m_pressPos;
    if (moved.manhattanLength() < QApplication::startDragDistance())
        return;
    m_pressed = false;
    m_host->rowDragStarted(m_id, this); // runs the whole drag; this row may be gone after it
}

void RowView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const bool click = m_pressed && !m_swallowRelease;
    m_pressed = false;
    m_swallowRelease = false;
    if (click)
        m_host->rowClicked(m_id, event->modifiers());
}

void RowView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    // The first click selected the row already; the release of this one is not a click.
    m_swallowRelease = true;
    m_pressed = false;
    m_host->rowDoubleClicked(m_id);
}

void RowView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    QMenu* menu = makeContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QMenu* RowView::makeContextMenu() {
    const TodoItem& item = m_inputs.item;
    const QString deleteText = I18n::t(u"Delete"_s);
    QMenu* menu = rowMenu(this, u"rowMenu"_s, deleteText);

    // The row may leave the list while its menu is open; the actions then do nothing.
    QPointer<RowView> self(this);
    const TaskId id = m_id;
    RowHost* host = m_host;
    const auto add = [menu](const QString& name, const QString& text, auto&& action) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        QObject::connect(a, &QAction::triggered, menu, action);
        return a;
    };

    add(u"tickAction"_s, I18n::t(item.done ? u"Untick"_s : u"Tick"_s), [self, host, id] {
        if (self)
            host->toggleTargets(id);
    });
    if (rowEdit::canAddNote(item))
        add(u"addNoteAction"_s, I18n::t(u"Add note"_s), [self] {
            if (self)
                self->addNote();
        });
    add(u"highlightAction"_s, I18n::t(item.highlighted ? u"Remove highlight"_s : u"Highlight"_s),
        [self, host, id] {
            if (self)
                host->highlightTargets(id);
        });
    add(u"pinAction"_s, I18n::t(item.pinnedTop ? u"Unpin"_s : u"Pin to top"_s), [self, host, id] {
        if (self)
            host->pin(id);
    });
    add(u"tomorrowAction"_s, I18n::t(u"Move to tomorrow"_s), [self, host, id] {
        if (self)
            host->tomorrowTargets(id);
    });

    menu->addSection(I18n::t(u"Repeat"_s));
    auto* repeat = new QActionGroup(menu);
    repeat->setExclusive(true);
    using rowEdit::RepeatChoice;
    const RepeatChoice current = rowEdit::repeatChoice(item);
    const struct {
        QString name;
        QString text;
        RepeatChoice choice;
    } choices[] = {{u"repeatOff"_s, u"No repeat"_s, RepeatChoice::off},
                   {u"repeatEveryDay"_s, u"Every day"_s, RepeatChoice::everyDay},
                   {u"repeatWeekdays"_s, u"Weekdays only"_s, RepeatChoice::weekdays}};
    for (const auto& c : choices) {
        const RepeatChoice choice = c.choice;
        QAction* a = add(c.name, I18n::t(c.text), [self, choice] {
            if (!self)
                return;
            for (const TodoItem& write : rowEdit::repeatWrites(self->item(), choice))
                self->write(write);
        });
        a->setCheckable(true);
        a->setChecked(choice == current);
        repeat->addAction(a);
    }
    menu->addSeparator();

    add(u"deleteAction"_s, deleteText, [self, host, id] {
        if (self)
            host->deleteTargets(id);
    });
    return menu;
}

void RowView::dragEnterEvent(QDragEnterEvent* event) {
    event->acceptProposedAction();
    m_host->rowDropEntered(m_id);
}

namespace {
void proposeMove(QDropEvent* event) {
    if (event->possibleActions() & Qt::MoveAction) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}
} // namespace

void RowView::dragMoveEvent(QDragMoveEvent* event) {
    proposeMove(event);
}

void RowView::dropEvent(QDropEvent* event) {
    proposeMove(event);
    m_host->rowDropPerformed();
}

} // namespace wendle
