#pragma once

#include "model/todo_item.h"

#include <QDateTime>
#include <QFont>
#include <QWidget>

#include <functional>

class QMenu;

namespace wendle {

class NoteLine;
class ScheduledEditing;
class ScheduledField;
class Store;
class TextBlock;

// One task scheduled for a later day: its title and its note lines, each opened for editing in
// place by a double click. Beside an open title, the day a date token in it moves the task to.
class ScheduledRow : public QWidget {
    Q_OBJECT

public:
    struct Look {
        QFont taskFont;
        QFont noteFont;
        QString lang;
        friend bool operator==(const Look&, const Look&) = default;
    };

    ScheduledRow(Store& store, ScheduledEditing& editing, const TaskId& entryID,
                 QWidget* parent = nullptr);

    const TaskId& entryID() const { return m_entry.id; }
    const ScheduledItem& entry() const { return m_entry; }
    void setEntry(const ScheduledItem& entry, const Look& look);
    // Opens, moves or closes the fields as the editing state says.
    void showEditing();
    // Gives the keyboard focus to the open field.
    void focusField();
    // Where the open field lies in the row, with the date preview; empty while none is open.
    QRect openFieldRect() const;

    TextBlock* titleText() const { return m_title; }
    ScheduledField* titleField() const { return m_titleField; }
    TextBlock* datePreview() const { return m_preview; }
    ScheduledField* noteField() const { return m_noteField; }
    const QList<NoteLine*>& noteLines() const { return m_notes; }

    // The context menu, built afresh; the caller owns it.
    QMenu* makeContextMenu();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showNotes();
    void updatePreview();
    void relayout();
    int arrange(int width, bool apply) const;
    int titleLine(int width, int top, bool apply) const;

    Store& m_store;
    ScheduledEditing& m_editing;
    ScheduledItem m_entry;
    Look m_look;
    bool m_titleOpen = false;
    std::optional<int> m_noteOpen;
    mutable int m_cachedWidth = -1;
    mutable int m_cachedHeight = 0;

    TextBlock* m_title;
    ScheduledField* m_titleField;
    TextBlock* m_preview;
    ScheduledField* m_noteField;
    QList<NoteLine*> m_notes;
};

} // namespace wendle
