#pragma once

#include <QDialog>

namespace wendle {

// About Wendle: the name, the version, the credit line and the licence.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace wendle
