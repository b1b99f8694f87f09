#include "app/quick_add_key_dialog.h"

#include "app/quick_add_key.h"
#include "app/quick_add_key_text.h"
#include "app/single_key_edit.h"
#include "language/i18n.h"
#include "language/key_words.h"
#include "state/quick_add_key_preference.h"
#include "views/common/key_names.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
constexpr int contentWidth = 340;
}

QuickAddKeyDialog::QuickAddKeyDialog(QuickAddKey& key, QWidget* parent)
    : QDialog(parent)
    , m_key(key)
    , m_edit(new SingleKeyEdit(this))
    , m_prompt(new QLabel(this))
    , m_status(new QLabel(this))
    , m_reset(new QPushButton(this))
    , m_none(new QPushButton(this))
    , m_close(new QPushButton(this)) {
    setObjectName(u"quickAddKeyDialog"_s);
    m_edit->setObjectName(u"quickAddKeyEdit"_s);
    m_status->setObjectName(u"quickAddKeyStatus"_s);
    m_reset->setObjectName(u"resetQuickAddKey"_s);
    m_none->setObjectName(u"noQuickAddKey"_s);
    m_close->setObjectName(u"closeQuickAddKey"_s);
    for (QLabel* label : {m_prompt, m_status}) {
        label->setWordWrap(true);
        label->setFixedWidth(contentWidth);
    }
    m_status->setMinimumHeight(2 * m_status->fontMetrics().lineSpacing());
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_close->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(m_prompt);
    layout->addWidget(m_edit);
    layout->addWidget(m_status);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_reset);
    buttons->addWidget(m_none);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_edit, &SingleKeyEdit::keyChosen, this, &QuickAddKeyDialog::choose);
    // On X11 a key another application holds goes to it, however it is pressed.
    connect(m_edit, &SingleKeyEdit::nothingReached, this, [this] {
        m_status->setText(I18n::t(u"No key reached Wendle: another application may hold it."_s));
    });
    connect(m_reset, &QPushButton::clicked, this,
            [this] { choose(preferences::defaultQuickAddKey()); });
    connect(m_none, &QPushButton::clicked, this, [this] { choose({}); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(&m_key, &QuickAddKey::trialChanged, this, &QuickAddKeyDialog::showTrial);
    showStoredKey();
}

bool QuickAddKeyDialog::acceptable(QKeyCombination key) {
    if (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35)
        return true;
    return key.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

void QuickAddKeyDialog::showStoredKey() {
    setWindowTitle(I18n::t(u"Quick-Add Key"_s));
    m_prompt->setText(I18n::t(u"Press the keys that bring Wendle forward from anywhere."_s));
    m_reset->setText(I18n::t(u"Reset to %1"_s).arg(keyName(preferences::defaultQuickAddKey())));
    m_none->setText(I18n::t(u"None"_s));
    m_close->setText(I18n::t(u"Close"_s));
    m_edit->setKeySequence(m_key.key());
    m_status->setText(quickAddKeyStatus(m_key.key(), m_key.state()));
}

void QuickAddKeyDialog::choose(const QKeySequence& key) {
    m_edit->setKeySequence(key);
    if (!key.isEmpty() && !acceptable(key[0])) {
        m_status->setText(
            I18n::t(u"Use %1, %2 or %3 with the key."_s)
                .arg(KeyWords::word("Ctrl"), KeyWords::word("Alt"), KeyWords::word("Meta")));
        return;
    }
    m_key.tryKey(key);
}

void QuickAddKeyDialog::showTrial() {
    const QuickAddKey::Trial& trial = m_key.lastTrial();
    QString text = quickAddKeyStatus(trial.key, trial.state);
    const bool kept = trial.key == m_key.key();
    if (!kept && !m_key.trying() && !m_key.key().isEmpty())
        text += u' ' + I18n::t(u"%1 stays the quick-add key."_s)
                           .arg(quickAddKeyName(m_key.key(), m_key.state()));
    m_status->setText(text);
}

} // namespace wendle
