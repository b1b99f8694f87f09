#pragma once

#include "views/common/row_reach.h"
#include "views/today/row_inputs.h"

#include <QPoint>
#include <QUrl>
#include <QWidget>

#include <optional>

class QMenu;

namespace wendle {

class CheckDot;
class InlineEditor;
class NoteLine;
class RepeatMark;
class RowHost;
class SymbolButton;
class TextBlock;

// One task of today's list: the tick control, the text (or the field that edits it), a link
// button, the pin and repeat marks, the notes, and the highlight and selection backgrounds.
// The row writes its own task through the host; actions that may reach the whole selection
// go to the host as well.
class RowView : public QWidget {
    Q_OBJECT

public:
    static constexpr int reach = rowReach;

    RowView(RowHost* host, const TaskId& id, QWidget* parent = nullptr);

    const TaskId& id() const { return m_id; }
    const TodoItem& item() const { return m_inputs.item; }
    const RowInputs& inputs() const { return m_inputs; }
    void setInputs(const RowInputs& inputs);
    bool hovering() const { return m_hovering; }
    std::optional<QUrl> link() const { return m_link; }

    CheckDot* checkDot() const { return m_dot; }
    TextBlock* titleText() const { return m_title; }
    InlineEditor* titleEditor() const { return m_titleEditor; }
    TextBlock* datePreview() const { return m_preview; }
    InlineEditor* noteEditor() const { return m_noteEditor; }
    SymbolButton* linkButton() const { return m_linkButton; }
    SymbolButton* pinButton() const { return m_pinButton; }
    RepeatMark* repeatMark() const { return m_repeatMark; }
    const QList<NoteLine*>& noteLines() const { return m_notes; }

    // Where the open title or note field lies in the row, with the date preview below it when
    // that has a line of its own; empty while nothing is edited.
    QRect openFieldRect() const;

    // The context menu, built afresh; the caller owns it.
    QMenu* makeContextMenu();

    // Ending the edit of the title or of a note (Return, Escape, or the focus moving away).
    void endEdit();
    void endNoteEdit(int position);

    // The room of the title beside the marks, in a row of this width: with the pin's room or
    // without it, and beside a repeat mark this wide (0: none). The link button takes more.
    static int titleSpace(int width, bool pinRoom, int repeatWidth);
    // The width of the notes in a row of this width.
    static int noteSpace(int width);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // row_view.cpp
    void showItem(const RowInputs& previous, bool first);
    void showNotes();
    void showMarks();
    void toggleOwnDone();
    void openLink();
    void relayout();

    // row_view_layout.cpp
    int arrange(int width, bool apply) const;
    int mainLine(int width, int top, bool apply) const;

    // row_view_editing.cpp
    void showEditing(const RowInputs& previous, bool first);
    void showTitleEditor();
    void showNoteEditor();
    void titleEdited(const QString& text);
    void noteEdited(const QString& text);
    void noteFocusLost();
    void updatePreview();
    void beginNoteEdit(int position);
    void addNote();
    void write(const TodoItem& item);

    RowHost* m_host;
    TaskId m_id;
    RowInputs m_inputs;
    std::optional<QUrl> m_link;
    bool m_shown = false; // inputs were given at least once
    bool m_hovering = false;
    bool m_pressed = false;
    bool m_swallowRelease = false;
    QPoint m_pressPos;
    mutable int m_cachedWidth = -1;
    mutable int m_cachedHeight = 0;

    CheckDot* m_dot;
    TextBlock* m_title;
    InlineEditor* m_titleEditor = nullptr;
    TextBlock* m_preview = nullptr;
    InlineEditor* m_noteEditor = nullptr;
    SymbolButton* m_linkButton = nullptr;
    SymbolButton* m_pinButton = nullptr;
    RepeatMark* m_repeatMark = nullptr;
    QList<NoteLine*> m_notes;
};

} // namespace wendle
