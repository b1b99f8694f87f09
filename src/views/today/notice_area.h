#pragma once

#include <QWidget>

class QVBoxLayout;

namespace wendle {

class NoticeBoard;

// The notices of the board, one bar each, the most serious first; nothing at all while there
// are none.
class NoticeArea : public QWidget {
    Q_OBJECT

public:
    explicit NoticeArea(NoticeBoard& board, QWidget* parent = nullptr);

private:
    void rebuild();

    NoticeBoard& m_board;
    QVBoxLayout* m_column;
};

} // namespace wendle
