#pragma once

#include "views/common/text_block.h"

namespace wendle {

// One note under a task; a double click on it opens it for editing.
class NoteLine : public TextBlock {
    Q_OBJECT

public:
    NoteLine(int position, QWidget* parent = nullptr);
    int position() const { return m_position; }

Q_SIGNALS:
    void doubleClicked(int position);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int m_position;
};

} // namespace wendle
