#include "app/focus_cycle.h"

#include "views/archive/archive_past_view.h"
#include "views/archive/archive_search_field.h"
#include "views/today/composer.h"
#include "views/today/task_list_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

bool takesFocus(const QWidget* widget) {
    return widget && widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus);
}

// F6 forward, Shift+F6 back, Ctrl+Tab and Ctrl+Shift+Tab alike; none for other keys.
std::optional<bool> cycleKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key.key() == Qt::Key_F6 && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier)
        return !(modifiers & Qt::ShiftModifier);
    if (key.key() == Qt::Key_Tab && modifiers == Qt::ControlModifier)
        return true;
    if ((key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Tab) &&
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return std::nullopt;
}

} // namespace

FocusCycle::FocusCycle(QWidget* window)
    : QObject(window)
    , m_window(window) {
    qApp->installEventFilter(this);
}

QList<QWidget*> FocusCycle::controls() const {
    QList<QWidget*> found;
    for (const QString& name : {u"closeButton"_s, u"minimiseButton"_s, u"menuButton"_s,
                                u"archiveButton"_s, u"todayButton"_s}) {
        if (auto* control = m_window->findChild<QWidget*>(name))
            found.append(control);
    }
    return found;
}

QList<QList<QWidget*>> FocusCycle::parts() const {
    if (!m_window)
        return {};
    QList<QList<QWidget*>> parts;
    const auto add = [&parts](QWidget* widget) {
        if (widget)
            parts.append({widget});
    };
    add(m_window->findChild<Composer*>());
    add(m_window->findChild<TaskListView*>());
    const auto* search = m_window->findChild<ArchiveSearchField*>();
    add(search ? search->field() : nullptr);
    add(m_window->findChild<ArchivePastView*>());
    parts.append(controls());
    return parts;
}

int FocusCycle::currentPart() const {
    const QList<QList<QWidget*>> all = parts();
    const QWidget* focused = QApplication::focusWidget();
    if (focused && focused->window() == m_window) {
        for (int i = 0; i < all.size(); ++i) {
            for (const QWidget* widget : all[i]) {
                // The part itself, a field in it, or the scroll area around it.
                if (widget == focused || widget->isAncestorOf(focused) ||
                    (focused->isAncestorOf(widget) && focused != m_window))
                    return int(i);
            }
        }
        return -1;
    }
    for (int i = 0; i < all.size(); ++i) {
        const QWidget* list = all[i].value(0);
        if ((qobject_cast<const TaskListView*>(list) ||
             qobject_cast<const ArchivePastView*>(list)) &&
            list->isVisible())
            return int(i);
    }
    return -1;
}

void FocusCycle::move(bool forward) {
    const QList<QList<QWidget*>> all = parts();
    const int count = int(all.size());
    if (count == 0)
        return;
    const int from = currentPart();
    const int step = forward ? 1 : count - 1;
    int at = from >= 0 ? from : (forward ? count - 1 : 0);
    for (int tried = 0; tried < count; ++tried) {
        at = (at + step) % count;
        if (at == from)
            break;
        for (QWidget* widget : all[at]) {
            if (takesFocus(widget)) {
                widget->setFocus(Qt::ShortcutFocusReason);
                return;
            }
        }
    }
}

void FocusCycle::orderTabs() {
    // Down the window as it reads: the controls at the top, the list, the Archive button and the
    // entry field; in the archive its entries, the Today button and the search field. Hidden
    // widgets are passed over.
    const auto named = [this](const QString& name) { return m_window->findChild<QWidget*>(name); };
    const auto* search = m_window->findChild<ArchiveSearchField*>();
    const QList<QWidget*> order{named(u"closeButton"_s),
                                named(u"minimiseButton"_s),
                                named(u"menuButton"_s),
                                m_window->findChild<TaskListView*>(),
                                named(u"archiveButton"_s),
                                m_window->findChild<Composer*>(),
                                m_window->findChild<ArchivePastView*>(),
                                named(u"todayButton"_s),
                                search ? search->field() : nullptr};
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (!widget)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

bool FocusCycle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !m_window || watched != m_window->windowHandle() ||
        QApplication::activePopupWidget())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (const std::optional<bool> forward = cycleKey(*key)) {
        move(*forward);
        return true;
    }
    // Controls come and go (the menu button joins once the menus exist): order them first.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        orderTabs();
    // Return presses a focused button, as Space does.
    auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (button && button->window() == m_window &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        key->modifiers() == Qt::NoModifier) {
        button->click();
        return true;
    }
    return false;
}

} // namespace wendle
