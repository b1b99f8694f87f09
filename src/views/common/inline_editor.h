#pragma once

#include <QLineEdit>

namespace wendle {

// The one-line field in which a task's title or one of its notes is edited in place. Return
// and Escape both end the edit (Escape keeps what was typed), and so does the focus moving
// elsewhere; a menu opening or the window going to the background does not.
class InlineEditor : public QLineEdit {
    Q_OBJECT

public:
    explicit InlineEditor(QWidget* parent = nullptr);

    void setEditorFont(const QFont& font);
    // The height that shows one line, where the text's baseline then lies below the top, and
    // how far the text is indented from the left edge.
    int lineHeight() const;
    int baselineOffset() const;
    static constexpr int textIndent = 2;

Q_SIGNALS:
    void escapePressed();
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace wendle
