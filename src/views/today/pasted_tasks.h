#pragma once

#include <QtGlobal>

class QMessageBox;
class QString;
class QWidget;

namespace wendle {

class Store;

// Text pasted or dropped as tasks for today, a task a line. More than a thousand tasks at once
// is almost always the wrong text on the clipboard, so the user is asked first, in a dialog
// over the window, and nothing is added unless the answer is yes.
namespace pastedTasks {

inline constexpr qsizetype askAbove = 1000;

void add(Store& store, const QString& text, QWidget* window);

// The question add() asked, while it waits for its answer.
QMessageBox* question(const QWidget* window);

} // namespace pastedTasks

} // namespace wendle
