#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPointF>
#include <QString>

#include <array>
#include <optional>

class QPainter;

namespace wendle {

// Measures and draws the text of the archive's past days in one font: it wraps at word
// boundaries (or anywhere, for a word longer than the line) and its height is never cut, as
// TextBlock. Years of archive are too many entries to lay out one by one, so a text in the
// font's own script that clearly fits is measured from the advances of its characters and drawn
// on one line; everything else is laid out. Today's list asks the same question of its tasks.
class ArchiveText {
public:
    explicit ArchiveText(const QFont& font = {});

    const QFont& font() const { return m_font; }
    int height(const QString& text, int width) const;
    // In font, which may differ from the measured one in decoration only (a strike-through).
    void draw(QPainter& painter, const QString& text, QPointF topLeft, int width,
              const QFont& font) const;
    void draw(QPainter& painter, const QString& text, QPointF topLeft, int width) const {
        draw(painter, text, topLeft, width, m_font);
    }
    int firstBaseline() const { return m_baseline; }
    int lineHeight() const { return m_lineHeight; }
    // Clearly on one line at this width, told without laying the text out; false says nothing.
    bool fitsOnOneLine(const QString& text, int width) const;
    // The width of the text on one line, summed from the advances of its characters: within a
    // few pixels of the laid-out width. Nothing for a character outside the font's own script.
    std::optional<qreal> summedWidth(const QString& text) const;
    // Room kept beside a summed width, for the kerning the sum does not know.
    static constexpr qreal measureSlack = 4;
    // The number of lines the text takes when it clearly breaks at its spaces, told from the
    // advances of its characters; nothing when only laying it out can tell.
    std::optional<int> linesAtSpaces(const QString& text, int width) const;

private:
    // The widths of the line's words, each shaped alone, and of the spaces between them.
    qreal wordsWidth(QStringView line) const;

    static constexpr char16_t tableEnd = 0x250; // Latin, Latin-1 and Latin Extended
    QFont m_font;
    QFontMetricsF m_metrics;
    mutable QHash<QString, qreal> m_wordWidths;
    std::array<float, tableEnd> m_advances{};
    qreal m_exactLineHeight = 0; // of one laid-out line; lines stack at this height
    int m_lineHeight = 0;
    int m_baseline = 0;
};

} // namespace wendle
