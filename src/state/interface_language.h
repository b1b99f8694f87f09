#pragma once

#include <QObject>

#include <memory>

namespace wendle {

class QtTexts;
class UIState;

// Keeps the process's interface language (I18n, and Qt's own texts) on the "language" setting
// of ui, the one display setting that is not ui's own to hold: the store's starter tasks and
// every text read it from the one table. Applied when made and on every change, ahead of what
// redraws: make it right after ui, before anything else listens to it. ui must outlive it.
class InterfaceLanguage : public QObject {
    Q_OBJECT

public:
    explicit InterfaceLanguage(const UIState& ui, QObject* parent = nullptr);
    ~InterfaceLanguage() override;

private:
    void apply();

    const UIState& m_ui;
    std::unique_ptr<QtTexts> m_qtTexts;
};

} // namespace wendle
