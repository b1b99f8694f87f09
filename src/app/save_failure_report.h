#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace wendle {

class NoticeBoard;
class Store;

// Tells the user while the day file cannot be saved: a notice in the window for as long as it
// lasts, one desktop notification for each run of failed saves, and a line for the tray's
// tooltip. The store keeps the changes in memory and tries again at the next change.
class SaveFailureReport : public QObject {
    Q_OBJECT

public:
    using Notify = std::function<void(const QString& title, const QString& body)>;

    SaveFailureReport(Store& store, NoticeBoard& board, Notify notify, QObject* parent = nullptr);

    // The tray's line while saving fails; empty while it does not.
    const QString& trayLine() const { return m_trayLine; }
    // Words the notice and the line afresh, in the current language.
    void retranslate() { update(); }

Q_SIGNALS:
    void trayLineChanged();

private:
    void update();

    Store& m_store;
    NoticeBoard& m_board;
    Notify m_notify;
    bool m_failing = false;
    QString m_trayLine;
};

} // namespace wendle
