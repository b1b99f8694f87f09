#include "state/selection_model.h"
#include "state/uistate.h"
#include "store/store.h"
#include "views/archive/archive_past_view.h"
#include "views/archive/archive_search_field.h"
#include "views/today/add_field.h"
#include "views/today/composer.h"
#include "views/today/content_view.h"
#include "views/today/footer_view.h"
#include "views/today/header_view.h"
#include "views/today/task_list_view.h"

#include <QApplication>
#include <QLineEdit>

namespace wendle {

// The archive's entries, or its search field while it has none.
void ContentView::focusArchive() {
    const auto* search = m_archiveSlot->findChild<ArchiveSearchField*>();
    for (QWidget* part : {static_cast<QWidget*>(m_archiveSlot->findChild<ArchivePastView*>()),
                          search ? static_cast<QWidget*>(search->field()) : nullptr}) {
        if (part && part->isVisible()) {
            part->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

// A field that closes while it has the keys hands them back to the entry field (in the archive,
// to its search field), as before it opened; not on to the next button in Tab order.
bool ContentView::focusNextPrevChild(bool next) {
    const QWidget* focused = QApplication::focusWidget();
    if (focused && !focused->isVisible() && isAncestorOf(focused)) {
        const auto* search = m_archiveSlot->findChild<ArchiveSearchField*>();
        for (QWidget* home : {static_cast<QWidget*>(m_composer),
                              search ? static_cast<QWidget*>(search->field()) : nullptr}) {
            if (home && home->isVisible()) {
                home->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
    }
    return QWidget::focusNextPrevChild(next);
}

void ContentView::setAddFocused(bool focused) {
    if (focused == m_addFocused)
        return;
    m_addFocused = focused;
    m_addField->setFocused(focused);
    if (focused)
        m_context.sel->setSelection({});
}

// Keeps the view and the three shared objects in step while the view is shown.
void ContentView::connectState() {
    Store* store = m_context.store;
    UIState* ui = m_context.ui;
    SelectionModel* sel = m_context.sel;

    connect(store, &Store::itemsChanged, this, [this] {
        m_list->refresh();
        refreshHeader();
    });
    connect(store, &Store::sweepingIDsChanged, m_list, &TaskListView::refreshLeaving);
    connect(store, &Store::archiveChanged, this, &ContentView::refreshHeader);
    connect(store, &Store::scheduledChanged, this, &ContentView::refreshHeader);
    connect(store, &Store::tomorrowChanged, m_footer, &FooterView::refresh);

    connect(ui, &UIState::compactChanged, this, &ContentView::applyMode);
    connect(ui, &UIState::showingArchiveChanged, this, [this, ui, sel](bool showing) {
        if (!showing) {
            sel->setArchiveSelection({});
            ui->setArchiveQuery(QString());
        }
        applyMode();
    });
    connect(ui, &UIState::archiveQueryChanged, this, [this, sel] {
        sel->setArchiveSelection({});
        refreshHeader();
    });
    connect(ui, &UIState::archiveViewingFutureChanged, this, &ContentView::refreshHeader);
    for (auto setting : {&UIState::fontDesignChanged, &UIState::textSizeChanged,
                         &UIState::languageChanged, &UIState::marginChanged})
        connect(ui, setting, this, &ContentView::applySettings);
    connect(ui, &UIState::paperToneChanged, this, [this] { update(); });

    connect(sel, &SelectionModel::selectionChanged, m_list, &TaskListView::refresh);
    const auto editingEnded = [this, sel](const std::optional<QUuid>& previous,
                                          const std::optional<QUuid>& now) {
        if (previous && !now) {
            QSet<TaskId> selection = sel->selection();
            selection.remove(*previous);
            sel->setSelection(selection);
        }
        m_list->refresh();
    };
    connect(sel, &SelectionModel::editingIDChanged, this,
            [sel, editingEnded](const std::optional<QUuid>& previous) {
                editingEnded(previous, sel->editingID());
            });
    connect(sel, &SelectionModel::noteEditingIDChanged, this,
            [sel, editingEnded](const std::optional<QUuid>& previous) {
                editingEnded(previous, sel->noteEditingID());
            });
    connect(sel, &SelectionModel::noteEditingIndexChanged, m_list, &TaskListView::refresh);
}

} // namespace wendle
