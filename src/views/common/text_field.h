#pragma once

class QWidget;

namespace wendle {

// A widget in which text is typed: a one-line field or a multi-line text view.
bool isTextField(const QWidget* widget);

} // namespace wendle
