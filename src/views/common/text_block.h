#pragma once

#include "views/common/view_colours.h"

#include <QTextLayout>
#include <QWidget>

#include <memory>

namespace wendle {

// A run of plain text drawn in one of the view colours, wrapping onto as many lines as it
// needs (or elided on one line). It reports where its first baseline lies so that rows can
// line up their parts on it. Mouse presses pass on to the parent.
class TextBlock : public QWidget {
    Q_OBJECT

public:
    explicit TextBlock(QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    void setTextFont(const QFont& font);
    Tone tone() const { return m_tone; }
    qreal opacity() const { return m_opacity; }
    void setTone(Tone tone, qreal opacity = 1.0);
    bool strikeOut() const { return m_font.strikeOut(); }
    void setStrikeOut(bool strike);
    void setWraps(bool wraps);

    // The first baseline, from the top of the widget.
    int firstBaseline() const;
    // The width of the text on one line.
    int naturalWidth() const;
    // The width another text would take on one line in this block's font.
    int widthOf(const QString& text) const;
    static int textWidth(const QString& text, const QFont& font);
    // The width the text takes when it may use up to available: its own width when it fits on
    // one line, else all of it.
    int fittedWidth(int available) const;
    QColor colour() const { return toneColour(this, m_tone, m_opacity); }

    bool hasHeightForWidth() const override { return m_wraps; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QTextLayout& layoutFor(int width) const;
    void changed();

    QString m_text;
    QFont m_font;
    Tone m_tone = Tone::label;
    qreal m_opacity = 1.0;
    bool m_wraps = true;
    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable int m_layoutWidth = -1;
    mutable int m_layoutHeight = 0;
    mutable qreal m_oneLineWidth = -1; // of a layout that kept the text on one line
    mutable int m_naturalWidth = -1;
};

} // namespace wendle
