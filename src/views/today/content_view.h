#pragma once

#include "model/todo_item.h"
#include "views/common/view_colours.h"
#include "views/common/view_context.h"

#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace wendle {

class AddField;
class Composer;
class FooterView;
class HeaderView;
class OverlayScroller;
class RuleView;
class TaskListView;
class TodayActions;

// The whole content of the main window: the title line, a rule, and then either today's list
// with its footer and entry field, or the archive area. In compact mode only the title line
// shows. The view holds no task data; every gesture ends in an operation of the store, the
// display state or the selection.
class ContentView : public QWidget, public AppearanceCarrier {
    Q_OBJECT

public:
    explicit ContentView(const ViewContext& context, QWidget* parent = nullptr);
    ~ContentView() override;

    HeaderView* header() const { return m_header; }
    RuleView* rule() const { return m_rule; }
    QScrollArea* listScroll() const { return m_scroll; }
    TaskListView* taskList() const { return m_list; }
    FooterView* footer() const { return m_footer; }
    AddField* addField() const { return m_addField; }
    Composer* composer() const { return m_composer; }
    TodayActions* actions() const { return m_actions; }
    // Where the archive area goes; empty until one is given.
    QWidget* archiveSlot() const { return m_archiveSlot; }
    void setArchiveArea(QWidget* area);

    QList<TaskId> targetIDs(const TaskId& id) const;

    // The text of the entry field.
    QString draft() const;
    void setDraft(const QString& draft);
    void commitDraft(bool toTomorrow);
    bool addFocused() const { return m_addFocused; }
    // Reports the entry field's focus; it does not move the keyboard focus.
    void setAddFocused(bool focused);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    const Appearance* carriedAppearance() const override;

public Q_SLOTS:
    // The focus-add notification: out of compact mode and the archive, into the entry field.
    void focusAdd();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void connectState();
    void applyMode();
    void applySettings();
    void focusArchive();
    void refreshHeader();

    ViewContext m_context;
    TodayActions* m_actions;
    QVBoxLayout* m_layout;
    HeaderView* m_header;
    RuleView* m_rule;
    QWidget* m_listPage;
    QScrollArea* m_scroll;
    OverlayScroller* m_scroller;
    TaskListView* m_list;
    FooterView* m_footer;
    Composer* m_composer;
    AddField* m_addField;
    QWidget* m_archiveSlot;
    bool m_addFocused = false;
    bool m_staged = false;
};

} // namespace wendle
