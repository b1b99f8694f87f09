#pragma once

#include <QAbstractButton>
#include <QWidget>

class QHBoxLayout;

namespace wendle {

// One of the small round window buttons; its glyph shows while the pointer is over the group.
class WindowControlButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Kind { close, minimise };

    WindowControlButton(Kind kind, QWidget* parent);

    QSize sizeHint() const override { return {diameter, diameter}; }
    void setGlyphShown(bool shown);
    bool glyphShown() const { return m_glyphShown; }

    static constexpr int diameter = 12;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    bool m_glyphShown = false;
};

// The close and minimise controls at the window's top leading corner, in the band the header
// leaves free. Further controls can be appended after them.
class WindowControls : public QWidget {
    Q_OBJECT

public:
    explicit WindowControls(QWidget* window);

    void addControl(QWidget* control);
    // Names the controls in the interface language.
    void retranslate();

    // Where the group sits: centred in the 34 px header strip.
    static constexpr int leadingInset = 10;
    static constexpr int topInset = 11;
    static constexpr int spacing = 6;

protected:
    bool event(QEvent* event) override;

private:
    QHBoxLayout* m_layout;
    WindowControlButton* m_close;
    WindowControlButton* m_minimise;
};

} // namespace wendle
