#pragma once

#include <QDateTime>
#include <QPlainTextEdit>

#include <functional>

namespace wendle {

class EntryHighlighter;

// The multi-line entry field: plain text, coloured as the entry syntax is typed, growing one
// line at a time with no maximum. Return commits for today, Alt+Return for tomorrow, and
// Shift+Return (with any other modifiers) starts another line. It asks for the keyboard focus
// whenever it comes on screen.
class Composer : public QPlainTextEdit {
    Q_OBJECT

public:
    // now gives the present moment for reading date tokens.
    explicit Composer(std::function<QDateTime()> now, QWidget* parent = nullptr);

    QString text() const { return toPlainText(); }
    // A replacement from outside; it is not an edit and sends no edited().
    void setText(const QString& text);
    void setEntryFont(const QFont& font);
    // The text drawn while the field is empty, drawn anew at once: Qt repaints the field only
    // when the placeholder appears or goes, not when its text changes while it shows.
    void setPlaceholder(const QString& text);

    // One line: the font's ascent plus descent plus leading, rounded up.
    int lineHeight() const;
    // The height of the laid-out text at the current width, at least one line.
    int contentHeight() const;

    // Takes the keyboard focus on the next turn of the event loop, when in a window.
    void requestFocus();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void commitRequested(bool toTomorrow);
    void edited(const QString& text);
    void focusChanged(bool focused);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;

private:
    void reportFocus(bool focused);
    void updateHeight();

    EntryHighlighter* m_highlighter;
    bool m_replacing = false;
    bool m_focused = false;
};

} // namespace wendle
