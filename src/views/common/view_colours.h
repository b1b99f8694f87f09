#pragma once

#include <QColor>

class QWidget;

namespace wendle {

struct Appearance;

// The colours a view names; resolved each time they are drawn, so that a change of appearance
// or paper shows at the next paint.
enum class Tone { label, secondary, tertiary, accent, paper, highlight, selection };

// A widget whose descendants draw in its appearance: the main window and the content view,
// which hold the UIState that owns it. Null: none here, ask further up.
class AppearanceCarrier {
public:
    virtual const Appearance* carriedAppearance() const = 0;

protected:
    ~AppearanceCarrier() = default;
};

// The appearance of the nearest carrier among widget and its ancestors (the windows a menu or
// panel belongs to included). A widget with no carrier above it, a lone widget in a test,
// draws in the light warm default.
const Appearance& appearanceOf(const QWidget* widget);

// A tone in the appearance widget draws in.
QColor toneColour(const QWidget* widget, Tone tone, qreal opacity = 1.0);

} // namespace wendle
