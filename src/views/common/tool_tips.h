#pragma once

#include <QString>

class QFont;

namespace wendle::toolTips {

// Qt shows a plain tooltip on one line however long it is: the entry field's help line ran far
// off the window. Tooltips wrap at a width that reads well instead.
inline constexpr int readableWidth = 320;

// The plain text broken into lines no wider than width in font, between words where it can,
// within a word that is wider on its own; the text's own line breaks stay. Rich text is left as
// it is, for Qt wraps that itself.
QString wrapped(const QString& text, const QFont& font, int width = readableWidth);

// From the first call on, the tooltips of the application's widgets and menu items are shown
// wrapped. Calling it again does nothing more.
void wrapAtReadableWidth();

} // namespace wendle::toolTips
