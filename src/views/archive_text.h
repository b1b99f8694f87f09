#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace wendle::archiveText {

// Text of the archive's past days, drawn straight onto the list: it wraps at word boundaries
// (or anywhere, for a word longer than the line) and its height is never cut, as TextBlock.
int wrappedHeight(const QString& text, const QFont& font, int width);
void drawWrapped(QPainter& painter, const QString& text, const QFont& font, QPointF topLeft,
                 int width);
int firstBaseline(const QFont& font);

} // namespace wendle::archiveText
