#pragma once

#include "views/common/view_context.h"

#include <QWidget>

namespace wendle {

class TextBlock;
class TextButton;

// The line under the list: how many tasks wait for tomorrow, and the "Archive" button.
class FooterView : public QWidget {
    Q_OBJECT

public:
    FooterView(const ViewContext& context, QWidget* parent = nullptr);

    void refresh();

    TextBlock* tomorrowCount() const { return m_tomorrow; }
    TextButton* archiveButton() const { return m_archive; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    int lineAscent() const;

    ViewContext m_context;
    TextBlock* m_tomorrow;
    TextButton* m_archive;
};

} // namespace wendle
