#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace wendle {

// The tray icon with the open-task count: left click asks for quick add, the context menu
// shows the count, "New Task" and "Quit Wendle".
class StatusItem : public QObject {
    Q_OBJECT

public:
    explicit StatusItem(QObject* parent = nullptr);
    ~StatusItem() override;

    void setCount(int count);
    int count() const { return m_count; }
    // A line for the tooltip about something that went wrong; empty when all is well.
    void setProblem(const QString& problem);

    // " N" for N open tasks, empty for none.
    static QString title(int count);

    QSystemTrayIcon* trayIcon() const { return m_tray; }
    QMenu* menu() const { return m_menu; }

    // Retitles the menu and the tooltip for the current count and language; the menu does
    // it each time it opens.
    void refreshTexts();

Q_SIGNALS:
    void quickAddRequested();
    void quitRequested();

private:
    void refreshIcon();

    QSystemTrayIcon* m_tray;
    QMenu* m_menu;
    QAction* m_countLine;
    QAction* m_newTask;
    QAction* m_quit;
    QString m_problem;
    int m_count = 0;
};

} // namespace wendle
