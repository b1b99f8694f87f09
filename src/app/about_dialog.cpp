#include "app/about_dialog.h"

#include "language/i18n.h"
#include "views/common/view_colours.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace wendle {

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent) {
    setObjectName(u"aboutDialog"_s);
    setWindowTitle(I18n::t(u"About Wendle"_s));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(6);

    const auto label = [this, layout](const QString& text, const QString& name) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignHCenter);
        layout->addWidget(l);
        return l;
    };
    QLabel* icon = label(QString(), u"icon"_s);
    icon->setPixmap(QApplication::windowIcon().pixmap(64, 64));
    QLabel* name = label(u"Wendle"_s, u"name"_s);
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPixelSize(15);
    name->setFont(bold);
    label(I18n::t(u"Version %1"_s).arg(QApplication::applicationVersion()), u"version"_s);

    QLabel* credit = label(u"Your daily list."_s, u"credit"_s);
    QFont small = credit->font();
    small.setPixelSize(11);
    credit->setFont(small);
    QPalette secondary = credit->palette();
    secondary.setColor(QPalette::WindowText, toneColour(this, Tone::secondary));
    credit->setPalette(secondary);

    label(I18n::t(u"Released under the MIT License."_s), u"licence"_s);
    setFixedSize(sizeHint());
}

} // namespace wendle
