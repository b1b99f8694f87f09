#pragma once

#include "views/common/inline_editor.h"

namespace wendle {

// The one-line field of a scheduled task's title or note line. Return saves, Escape closes
// without saving, the focus leaving saves; Down, Up and (in the title) Tab walk between the
// title and the note lines.
class ScheduledField : public InlineEditor {
    Q_OBJECT

public:
    enum class Kind { title, note };
    explicit ScheduledField(Kind kind, QWidget* parent = nullptr);

    // Hides the field without it reporting the focus leaving: it closed, it was not left.
    void close();

Q_SIGNALS:
    void walkDown();
    void walkUp();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Kind m_kind;
};

} // namespace wendle
