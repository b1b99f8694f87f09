#pragma once

// (Named uistate.h: the build treats any ui_*.h include as a Designer form.)

#include "state/palette.h"

#include <QFont>
#include <QObject>
#include <QString>

class QSettings;

namespace wendle {

enum class FontDesign { standard, serif, rounded };

// The window's display state: the transient view state and the five persisted display
// settings. Settings stay the strings they were stored as; every derived value treats an
// unknown string like its setting's default.
class UIState : public QObject {
    Q_OBJECT

public:
    // Reads the settings from prefs, which must outlive this object. Writes nothing back, and
    // sets nothing for the process: InterfaceLanguage applies the language.
    explicit UIState(QSettings* prefs, QObject* parent = nullptr);
    ~UIState() override;

    bool compact() const { return m_compact; }
    bool showingArchive() const { return m_showingArchive; }
    bool archiveViewingFuture() const { return m_archiveViewingFuture; }
    const QString& archiveQuery() const { return m_archiveQuery; }
    const QString& fontDesign() const { return m_fontDesign; }
    const QString& textSize() const { return m_textSize; }
    const QString& language() const { return m_language; }
    const QString& paperTone() const { return m_appearance.tone; }
    // What the views' colours resolve against: the paper tone and light or dark.
    const Appearance& appearance() const { return m_appearance; }
    const QString& margin() const { return m_margin; }

    void setCompact(bool compact);
    void setShowingArchive(bool showing);
    void setArchiveViewingFuture(bool future);
    void setArchiveQuery(const QString& query);
    // Each assignment writes its preference, also when the value is unchanged.
    void setFontDesign(const QString& design);
    void setTextSize(const QString& size);
    void setLanguage(const QString& language);
    void setPaperTone(const QString& tone);
    void setMargin(const QString& margin);
    // Light or dark is not a setting of its own here: the owner resolves it from the
    // "appearance" preference and the desktop, and repaints.
    void setDarkAppearance(bool dark) { m_appearance.dark = dark; }

    // Derived on every read, in device-independent pixels.
    int listInset() const;
    int baseSize() const;
    FontDesign design() const;
    QFont nsBaseFont() const;

    // The font of a design at a pixel size; serif is the desktop's serif family, rounded the
    // first installed rounded family, else the system font.
    static QFont designFont(FontDesign design, int pixelSize, QFont::Weight weight = QFont::Normal);
    // The first installed rounded family; empty when there is none, and the rounded design then
    // looks like the system one.
    static QString roundedFamily();
    // The rounded family the package depends on, the one to name to a user who has none.
    static constexpr QLatin1StringView packagedRoundedFamily{"Quicksand"};

Q_SIGNALS:
    void compactChanged(bool compact);
    void showingArchiveChanged(bool showing);
    void archiveViewingFutureChanged(bool future);
    void archiveQueryChanged(const QString& query);
    void fontDesignChanged(const QString& design);
    void textSizeChanged(const QString& size);
    void languageChanged(const QString& language);
    void paperToneChanged(const QString& tone);
    void marginChanged(const QString& margin);

private:
    void write(QLatin1StringView key, const QString& value);

    QSettings* m_prefs;
    bool m_compact = false;
    bool m_showingArchive = false;
    bool m_archiveViewingFuture = false;
    QString m_archiveQuery;
    QString m_fontDesign;
    QString m_textSize;
    QString m_language;
    Appearance m_appearance;
    QString m_margin;
};

} // namespace wendle
