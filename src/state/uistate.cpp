#include "state/uistate.h"

#include "state/preferences.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

template <typename T, typename Signal>
void assign(UIState* owner, T& field, const T& value, Signal changed) {
    if (field == value)
        return;
    field = value;
    Q_EMIT(owner->*changed)(field);
}

} // namespace

UIState::UIState(QSettings* prefs, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs) {
    m_fontDesign = preferences::readString(*prefs, preferences::fontDesign,
                                           preferences::byDefault::fontDesign);
    m_textSize =
        preferences::readString(*prefs, preferences::textSize, preferences::byDefault::textSize);
    m_language =
        preferences::readString(*prefs, preferences::language, preferences::byDefault::language);
    m_appearance.tone =
        preferences::readString(*prefs, preferences::paperTone, preferences::byDefault::paperTone);
    m_margin = preferences::readString(*prefs, preferences::margin, preferences::byDefault::margin);
}

UIState::~UIState() = default;

void UIState::write(QLatin1StringView key, const QString& value) {
    m_prefs->setValue(key, value);
    m_prefs->sync();
}

void UIState::setCompact(bool compact) {
    assign(this, m_compact, compact, &UIState::compactChanged);
}

void UIState::setShowingArchive(bool showing) {
    assign(this, m_showingArchive, showing, &UIState::showingArchiveChanged);
}

void UIState::setArchiveViewingFuture(bool future) {
    assign(this, m_archiveViewingFuture, future, &UIState::archiveViewingFutureChanged);
}

void UIState::setArchiveQuery(const QString& query) {
    assign(this, m_archiveQuery, query, &UIState::archiveQueryChanged);
}

void UIState::setFontDesign(const QString& design) {
    const bool changed = m_fontDesign != design;
    m_fontDesign = design;
    write(preferences::fontDesign, design);
    if (changed)
        Q_EMIT fontDesignChanged(design);
}

void UIState::setTextSize(const QString& size) {
    const bool changed = m_textSize != size;
    m_textSize = size;
    write(preferences::textSize, size);
    if (changed)
        Q_EMIT textSizeChanged(size);
}

void UIState::setLanguage(const QString& language) {
    const bool changed = m_language != language;
    m_language = language;
    write(preferences::language, language);
    if (changed)
        Q_EMIT languageChanged(language);
}

void UIState::setPaperTone(const QString& tone) {
    const bool changed = m_appearance.tone != tone;
    m_appearance.tone = tone;
    write(preferences::paperTone, tone);
    if (changed)
        Q_EMIT paperToneChanged(tone);
}

void UIState::setMargin(const QString& margin) {
    const bool changed = m_margin != margin;
    m_margin = margin;
    write(preferences::margin, margin);
    if (changed)
        Q_EMIT marginChanged(margin);
}

int UIState::listInset() const {
    if (m_margin == u"narrow")
        return 10;
    if (m_margin == u"flush")
        return 4;
    return 16;
}

int UIState::baseSize() const {
    if (m_textSize == u"small")
        return 12;
    if (m_textSize == u"large")
        return 15;
    return 13;
}

FontDesign UIState::design() const {
    if (m_fontDesign == u"serif")
        return FontDesign::serif;
    if (m_fontDesign == u"rounded")
        return FontDesign::rounded;
    return FontDesign::standard;
}

QFont UIState::nsBaseFont() const {
    return designFont(design(), baseSize());
}

QString UIState::roundedFamily() {
    static const QString family = [] {
        for (const QString& name :
             {u"Nunito"_s, u"Varela Round"_s, u"M PLUS Rounded 1c"_s, u"Comfortaa"_s,
              QString(packagedRoundedFamily), u"Arial Rounded MT Bold"_s}) {
            if (QFontDatabase::hasFamily(name))
                return name;
        }
        return QString();
    }();
    return family;
}

QFont UIState::designFont(FontDesign design, int pixelSize, QFont::Weight weight) {
    QFont font = QGuiApplication::font();
    if (design == FontDesign::serif) {
        font.setFamilies({u"serif"_s});
        font.setStyleHint(QFont::Serif);
    } else if (design == FontDesign::rounded) {
        const QString family = roundedFamily();
        if (!family.isEmpty())
            font.setFamilies({family});
    }
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace wendle
