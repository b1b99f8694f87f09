#include "views/today/pasted_tasks.h"

#include "language/i18n.h"
#include "store/store.h"

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace wendle::pastedTasks {

namespace {
const QString questionName = u"pasteQuestion"_s;
} // namespace

QMessageBox* question(const QWidget* window) {
    return window ? window->findChild<QMessageBox*>(questionName, Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void add(Store& store, const QString& text, QWidget* window) {
    const qsizetype count = Store::entryCount(text);
    if (count <= askAbove) {
        store.addLines(text, false);
        return;
    }
    // One question at a time: while it is open, another large paste is not taken.
    if (question(window))
        return;
    auto* box = new QMessageBox(window);
    box->setObjectName(questionName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(u"Wendle"_s);
    // More than a thousand is plural in every language of the interface.
    box->setText(I18n::t(u"Add %1 tasks?"_s).arg(QLocale(I18n::locale()).toString(count)));
    box->setInformativeText(I18n::t(u"Each line of the text becomes a task."_s));
    QPushButton* yes = box->addButton(I18n::t(u"Add Tasks"_s), QMessageBox::AcceptRole);
    yes->setObjectName(u"addTasksButton"_s);
    QPushButton* no = box->addButton(I18n::t(u"Cancel"_s), QMessageBox::RejectRole);
    no->setObjectName(u"cancelButton"_s);
    // Return and Escape both keep the list as it is: the paste was most likely a slip.
    box->setDefaultButton(no);
    box->setEscapeButton(no);
    QObject::connect(yes, &QPushButton::clicked, &store,
                     [&store, text] { store.addLines(text, false); });
    box->open();
}

} // namespace wendle::pastedTasks
