#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace wendle {

class QuickAddKey;
class SingleKeyEdit;

// Quick-Add Key…: the key is tried as soon as it is pressed, the dialog says whether it works,
// and only a key that works is kept. It also offers the default key and no key at all.
class QuickAddKeyDialog : public QDialog {
    Q_OBJECT

public:
    explicit QuickAddKeyDialog(QuickAddKey& key, QWidget* parent = nullptr);

    // The stored key and how it stands, in the current language; done at each opening.
    void showStoredKey();

    // A global key needs Ctrl, Alt or Super, except a function key: anything else would be
    // taken from typing in every application.
    static bool acceptable(QKeyCombination key);

private:
    void choose(const QKeySequence& key);
    void showTrial();

    QuickAddKey& m_key;
    SingleKeyEdit* m_edit;
    QLabel* m_prompt;
    QLabel* m_status;
    QPushButton* m_reset;
    QPushButton* m_none;
    QPushButton* m_close;
};

} // namespace wendle
