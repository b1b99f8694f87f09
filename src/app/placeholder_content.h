#pragma once

#include <QWidget>

class QLabel;

namespace wendle {

class Store;
class UIState;

// A minimal content for the main window until the today window takes its place: the date and
// the count of open tasks.
class PlaceholderContent : public QWidget {
    Q_OBJECT

public:
    PlaceholderContent(Store& store, UIState& ui, QWidget* parent = nullptr);

private:
    void refresh();

    Store& m_store;
    UIState& m_ui;
    QLabel* m_title;
    QLabel* m_count;
    QLabel* m_list;
};

} // namespace wendle
