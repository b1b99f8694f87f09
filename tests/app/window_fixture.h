#pragma once

#include "app/app_delegate.h"
#include "app/main_window.h"
#include "state/selection_model.h"
#include "state/uistate.h"
#include "store/store.h"
#include "support/manual_time.h"
#include "support/real_desktop.h"
#include "views/today/content_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

namespace wendle::test {

// Records the keys that reach the main window's own handling: the keys the monitor let go on.
class KeyProbe : public QObject {
public:
    QList<int> reached;
    quint32 lastNativeModifiers = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            reached.append(key->key());
            lastNativeModifiers = key->nativeModifiers();
        }
        return false;
    }
};

// A day as these tests write it: one word per task in stored order. "*" in front marks a
// selected task, "✓" behind a done one, brackets a repeating task already filed for today (which
// the window hides). "*A B✓ (R)" is three tasks, A selected, B done, R hidden. As after a
// Shift-click, the first selected task is the anchor and the last the lead.
struct WrittenDay {
    TodoList items;
    QSet<TaskId> selection;
    std::optional<TaskId> anchor;
    std::optional<TaskId> lead;
};

inline WrittenDay readDay(const QString& day) {
    WrittenDay result;
    for (QString word : day.split(u' ', Qt::SkipEmptyParts)) {
        const bool selected = word.startsWith(u'*');
        if (selected)
            word.remove(0, 1);
        const bool done = word.endsWith(u'✓');
        if (done)
            word.chop(1);
        const bool hidden = word.startsWith(u'(');
        if (hidden)
            word = word.mid(1, word.size() - 2);
        TodoItem item = TodoItem::make(word);
        item.done = done;
        item.repeats = hidden;
        item.clearedToday = hidden;
        if (selected) {
            result.selection.insert(item.id);
            result.anchor = result.anchor.value_or(item.id);
            result.lead = item.id;
        }
        result.items.append(item);
    }
    return result;
}

inline QString writeDay(const TodoList& items, const QSet<TaskId>& selection) {
    QStringList words;
    for (const TodoItem& item : items) {
        QString word = item.repeats && item.clearedToday ? u'(' + item.text + u')' : item.text;
        if (selection.contains(item.id))
            word.prepend(u'*');
        if (item.done)
            word.append(u'✓');
        words.append(word);
    }
    return words.join(u' ');
}

// The application as it starts, with the today window as its content, on a temporary data
// folder and a manual clock (a Monday morning). Keys and clicks go through the window, as the
// window system delivers them.
struct WindowFixture {
    QTemporaryDir dir;
    QSettings prefs{dir.filePath(QStringLiteral("Wendle.conf")), QSettings::IniFormat};
    ManualTime time{QDateTime(QDate(2026, 6, 15), QTime(10, 0))};
    DesktopServices desktop;
    std::unique_ptr<AppDelegate> delegate;
    ContentView* view = nullptr;
    KeyProbe probe;

    // Launches with this day and its selection, the keyboard focus in no field.
    AppDelegate& start(const QString& day = {}) {
        AppServices services;
        services.prefs = &prefs;
        services.dataRoot = dir.filePath(QStringLiteral("data"));
        services.clock = &time;
        services.scheduler = &time;
        provideRealDesktop(services, desktop);
        delegate = std::make_unique<AppDelegate>(services);
        delegate->setContentFactory([this](AppDelegate& d) {
            ViewContext context{&d.store(), &d.ui(), &d.sel(), &time, &prefs, [] { return true; }};
            view = new ContentView(context);
            QObject::connect(&d, &AppDelegate::focusAddRequested, view, &ContentView::focusAdd);
            return view;
        });
        const WrittenDay written = readDay(day);
        delegate->store().setItems(written.items);
        delegate->applicationDidFinishLaunching();
        QApplication::setActiveWindow(window());
        settle();
        clearFocus();
        // The entry field took the focus at launch, which empties the selection.
        delegate->sel().setAnchorID(written.anchor);
        delegate->sel().setLeadID(written.lead);
        delegate->sel().setSelection(written.selection);
        window()->windowHandle()->installEventFilter(&probe);
        return *delegate;
    }

    MainWindow* window() const { return delegate->window(); }
    Store& store() const { return delegate->store(); }
    SelectionModel& sel() const { return delegate->sel(); }
    UIState& ui() const { return delegate->ui(); }

    QString day() const { return writeDay(store().items(), sel().selection()); }
    TaskId id(const QString& text) const {
        for (const TodoItem& item : store().items()) {
            if (item.text == text)
                return item.id;
        }
        return {};
    }
    const TodoItem& item(const QString& text) const {
        for (const TodoItem& item : store().items()) {
            if (item.text == text)
                return item;
        }
        static const TodoItem none;
        return none;
    }

    // The views take the focus and lay out on the next turns.
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // As after a click on a row: no field has the keyboard focus.
    static void clearFocus() {
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
    }

    // Presses one key in the main window; true when the key monitor swallowed it.
    bool press(QKeyCombination key) {
        probe.reached.clear();
        QTest::keyClick(window()->windowHandle(), key.key(), key.keyboardModifiers());
        settle();
        return !probe.reached.contains(key.key());
    }
    // Presses the keys of a sequence text ("Shift+Down, Shift+Up"); true when every one was
    // swallowed.
    bool press(const QString& keys) {
        const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
        bool all = sequence.count() > 0;
        for (int i = 0; i < sequence.count(); ++i)
            all = press(sequence[i]) && all;
        return all;
    }

    QWidget* row(const QString& text) const {
        return window()->findChild<QWidget*>(QStringLiteral("row:") +
                                             id(text).toString(QUuid::WithoutBraces));
    }
    QLineEdit* editor(const QString& text, const char* name) const {
        QWidget* r = row(text);
        auto* field = r ? r->findChild<QLineEdit*>(QLatin1String(name)) : nullptr;
        return field && field->isVisible() ? field : nullptr;
    }
    QPlainTextEdit* composer() const {
        return window()->findChild<QPlainTextEdit*>(QStringLiteral("composer"));
    }

    // A left click at a point of a widget, delivered to the window.
    void click(QWidget* target, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, modifiers,
                          target->mapTo(window(), at));
        settle();
    }
};

} // namespace wendle::test
