#pragma once

#include <QWidget>

namespace wendle {

class SymbolButton;
class TextBlock;
class TextButton;

// A notice in the today window: its text on a tinted strip, an optional button that does
// something about it and, for a notice the user may close, a close control. The text wraps
// when the window is too narrow for one line; the button and the close control stay beside
// its first line.
class NoticeBar : public QWidget {
    Q_OBJECT

public:
    explicit NoticeBar(QWidget* parent = nullptr);

    void setText(const QString& text);
    // Shown as the tooltip; may be empty.
    void setDetail(const QString& detail);
    // An empty title hides the button.
    void setActionTitle(const QString& title);
    void setDismissible(bool dismissible);

    TextBlock* textBlock() const { return m_text; }
    TextButton* actionButton() const { return m_action; }
    SymbolButton* dismissButton() const { return m_dismiss; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void actionTriggered();
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect stripFor(int width) const;
    int controlsWidth() const;
    void place();

    TextBlock* m_text;
    TextButton* m_action;
    SymbolButton* m_dismiss;
};

} // namespace wendle
