#include "views/shortcuts/shortcuts_view.h"

#include "language/date_token.h"
#include "language/i18n.h"
#include "state/uistate.h"
#include "views/common/key_names.h"
#include "views/common/text_block.h"
#include "views/common/view_colours.h"
#include "views/common/view_fonts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

constexpr int columnWidth = 300;
constexpr int inset = 18;
constexpr int sectionSpacing = 16;
constexpr int lineSpacing = 7;
constexpr int keysWidth = 92;
// Key names are words, which may need more than the field made for key glyphs; the rest of
// the column stays for the descriptions.
constexpr int widestKeysWidth = 140;
constexpr int partSpacing = 12;
constexpr int titleSize = 11;
constexpr int rowSize = 12;

TextBlock* text(QWidget* parent, const QString& name, const QString& content, const QFont& font,
                Tone tone) {
    auto* block = new TextBlock(parent);
    block->setObjectName(name);
    // Layouts ask a widget's policy, not the widget, whether its height follows its width.
    QSizePolicy policy = block->sizePolicy();
    policy.setHeightForWidth(true);
    block->setSizePolicy(policy);
    block->setText(content);
    block->setTextFont(font);
    block->setTone(tone);
    return block;
}

// The keys field: wide enough that no key combination breaks inside itself (a text breaks
// only at its spaces), within bounds.
int keysFieldWidth(const QList<QList<ShortcutsView::Row>>& sections, const QFont& font) {
    int widest = 0;
    for (const auto& rows : sections) {
        for (const ShortcutsView::Row& row : rows) {
            for (const QString& part : row.keys.split(u' ', Qt::SkipEmptyParts))
                widest = qMax(widest, TextBlock::textWidth(part, font));
        }
    }
    return qBound(keysWidth, widest, widestKeysWidth);
}

} // namespace

ShortcutsView::ShortcutsView(UIState& ui, std::function<QuickAddKeyShown()> quickAddKey,
                             QWidget* parent)
    : QWidget(parent)
    , m_ui(ui)
    , m_quickAddKey(std::move(quickAddKey))
    , m_column(new QVBoxLayout(this)) {
    setObjectName(u"shortcutsView"_s);
    m_column->setContentsMargins(inset, inset, inset, inset);
    m_column->setSpacing(sectionSpacing);
    for (auto setting : {&UIState::languageChanged, &UIState::fontDesignChanged,
                         &UIState::textSizeChanged, &UIState::marginChanged})
        connect(&ui, setting, this, &ShortcutsView::rebuild);
    connect(&ui, &UIState::paperToneChanged, this, [this] { update(); });
    rebuild();
}

QList<ShortcutsView::Row> ShortcutsView::adding() const {
    const QuickAddKeyShown quickAdd = m_quickAddKey ? m_quickAddKey() : QuickAddKeyShown{};
    return {
        {keyName(Qt::Key_Return), I18n::t(u"Add a task"_s)},
        {keyName(Qt::SHIFT | Qt::Key_Return), I18n::t(u"New line"_s)},
        {keyName(Qt::ALT | Qt::Key_Return), I18n::t(u"Move to tomorrow"_s)},
        {quickAdd.name, quickAdd.available ? I18n::t(u"Quick add from anywhere"_s)
                                           : I18n::t(u"Quick add from anywhere (unavailable)"_s)},
    };
}

QList<ShortcutsView::Row> ShortcutsView::markers() const {
    return {
        {u"// …"_s, I18n::t(u"Add note"_s)},
        {u"// … // …"_s, I18n::t(u"Another note"_s)},
        {keyName(Qt::Key_Tab) + u" …"_s, I18n::t(u"Indent for a note"_s)},
        {dateExample(), I18n::t(u"Send to a day"_s)},
        {u"!"_s, I18n::t(u"Pin to top"_s)},
        {u"*"_s, I18n::t(u"Every day"_s)},
        {u"*w"_s, I18n::t(u"Weekdays only"_s)},
    };
}

QList<ShortcutsView::Row> ShortcutsView::list() const {
    return {
        {keyName(Qt::Key_Space), I18n::t(u"Tick"_s)},
        {keyName(Qt::Key_Return), I18n::t(u"Edit"_s)},
        {keyName(Qt::Key_Tab) + u" / "_s + keyName(Qt::Key_Down), I18n::t(u"Walk the notes"_s)},
        {keyName(Qt::Key_F6), I18n::t(u"Next part of the window"_s)},
        {keyName(Qt::CTRL | Qt::Key_Up) + u' ' + keyName(Qt::CTRL | Qt::Key_Down),
         I18n::t(u"Move task"_s)},
        {keyName(Qt::Key_Delete), I18n::t(u"Delete"_s)},
        {keyName(QKeySequence::Undo), I18n::t(u"Undo"_s)},
        {keyName(Qt::CTRL | Qt::SHIFT | Qt::Key_C), I18n::t(u"Copy Day as Text"_s)},
        {keyName(Qt::CTRL | Qt::SHIFT | Qt::Key_V), I18n::t(u"Paste Clipboard as Tasks"_s)},
    };
}

QString ShortcutsView::dateExample() {
    return numericMonthFirst() ? u"> 9/22"_s : u"> 22/9"_s;
}

void ShortcutsView::rebuild() {
    while (QLayoutItem* item = m_column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<QList<Row>> rows{adding(), markers(), list()};
    const int keys = keysFieldWidth(rows, viewFonts::system(rowSize, QFont::DemiBold));
    for (QWidget* built : {section(u"adding"_s, I18n::t(u"Adding tasks"_s), rows[0], keys),
                           section(u"markers"_s, I18n::t(u"Notes & markers"_s), rows[1], keys),
                           section(u"list"_s, I18n::t(u"Working the list"_s), rows[2], keys)}) {
        m_column->addWidget(built);
        built->show(); // at once, not on the next turn: hidden widgets take no room
    }
    m_column->activate();
    const int width = columnWidth + 2 * inset;
    setFixedSize(width, m_column->totalHeightForWidth(width));
}

QWidget* ShortcutsView::section(const QString& name, const QString& title, const QList<Row>& rows,
                                int keysWidth) {
    auto* section = new QWidget(this);
    section->setObjectName(name);
    auto* lines = new QVBoxLayout(section);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(lineSpacing);
    lines->addWidget(text(section, u"title"_s, title, viewFonts::system(titleSize, QFont::DemiBold),
                          Tone::secondary));
    const QFont keysFont = viewFonts::system(rowSize, QFont::DemiBold);
    const QFont descriptionFont = viewFonts::system(rowSize, QFont::Normal);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        auto* line = new QHBoxLayout;
        line->setSpacing(partSpacing);
        TextBlock* keys =
            text(section, u"keys"_s + QString::number(i), rows[i].keys, keysFont, Tone::label);
        keys->setFixedWidth(keysWidth);
        line->addWidget(keys, 0, Qt::AlignTop);
        line->addWidget(text(section, u"description"_s + QString::number(i), rows[i].description,
                             descriptionFont, Tone::secondary),
                        1, Qt::AlignTop);
        lines->addLayout(line);
    }
    return section;
}

void ShortcutsView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), toneColour(this, Tone::paper));
}

} // namespace wendle
