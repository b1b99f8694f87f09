// Speed of the today window: a keystroke in a ten-line entry, the list after a change with 100
// tasks, and painting frames while scrolling 300 tasks. Offscreen, with a store in a temporary
// folder. The store's own share of a change (its save) is measured alone for comparison.
#include "sample_day.h"
#include "store/store.h"
#include "view_harness.h"
#include "views/today/composer.h"
#include "views/today/task_list_view.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextDocument>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

const QString tenLines = u"Pay rent ! >12/9 // ring first\n"
                         u"email Sam the deck >12/9\n"
                         u"Gym * !\n"
                         u"Stand-up *w\n"
                         u" milk // eggs\n"
                         u"Book flights // check baggage // aisle seat\n"
                         u"Call mum !\n"
                         u"Water the plants *\n"
                         u"Renew passport > 22 September\n"
                         u"Read the draft /"_s;

void sendKey(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void BM_ComposerKeystroke(benchmark::State& state) {
    bench::ViewHarness h;
    h.start(bench::sampleDay());
    h.view->resize(300, 460);
    h.view->show();
    Composer* composer = h.view->composer();
    composer->setText(tenLines);
    composer->setFocus();
    QTextCursor middle(composer->document()->findBlockByNumber(4));
    middle.movePosition(QTextCursor::EndOfBlock);
    composer->setTextCursor(middle);
    bool insert = true;
    for (auto _ : state) {
        if (insert)
            sendKey(composer, Qt::Key_X, u"x"_s);
        else
            sendKey(composer, Qt::Key_Backspace, QString());
        insert = !insert;
    }
    state.SetLabel("one key in a 10-line entry");
}
BENCHMARK(BM_ComposerKeystroke)->Unit(benchmark::kMicrosecond);

void BM_ComposerWholeColouring(benchmark::State& state) {
    bench::ViewHarness h;
    h.start(bench::sampleDay());
    h.view->show();
    Composer* composer = h.view->composer();
    composer->setText(tenLines);
    auto* highlighter = composer->document()->findChild<QSyntaxHighlighter*>();
    for (auto _ : state)
        highlighter->rehighlight();
    state.SetLabel("all 10 lines coloured again");
}
BENCHMARK(BM_ComposerWholeColouring)->Unit(benchmark::kMicrosecond);

// A change of one task, alone and with the window showing 100 tasks.
void tickBack(benchmark::State& state, bool withView) {
    bench::ViewHarness h;
    h.reduceMotion = state.range(0) == 0;
    h.start(bench::manyTasks(100));
    if (!withView)
        h.view.reset();
    else {
        h.view->resize(300, 460);
        h.view->show();
    }
    const TaskId id = h.store->items()[50].id;
    bool highlighted = true;
    for (auto _ : state) {
        h.store->setHighlight({id}, highlighted);
        highlighted = !highlighted;
    }
}

void BM_ChangeOneTask_StoreOnly(benchmark::State& state) {
    tickBack(state, false);
}
void BM_ChangeOneTask_WithList100(benchmark::State& state) {
    tickBack(state, true);
}
BENCHMARK(BM_ChangeOneTask_StoreOnly)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeOneTask_WithList100)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A task added on top and taken away again: every one of the 100 rows moves.
void BM_InsertOnTop_WithList100(benchmark::State& state) {
    bench::ViewHarness h;
    h.reduceMotion = state.range(0) == 0;
    h.start(bench::manyTasks(100));
    h.view->resize(300, 460);
    h.view->show();
    const TodoList base = h.store->items();
    TodoList grown = base;
    grown.prepend(TodoItem::make(u"On top"_s));
    bool grow = true;
    for (auto _ : state) {
        h.store->setItems(grow ? grown : base);
        grow = !grow;
    }
    state.SetLabel(state.range(0) ? "springs on" : "reduced motion");
}
BENCHMARK(BM_InsertOnTop_WithList100)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every row told something new: the text size changes. Alone, the change costs the writing of
// the preference.
void everyRowAnew(benchmark::State& state, bool withView) {
    bench::ViewHarness h;
    h.start(bench::manyTasks(100));
    if (withView) {
        h.view->resize(300, 460);
        h.view->show();
    } else {
        h.view.reset();
    }
    bool large = true;
    for (auto _ : state) {
        h.ui->setTextSize(large ? u"large"_s : u"medium"_s);
        large = !large;
    }
}

void BM_TextSize_SettingOnly(benchmark::State& state) {
    everyRowAnew(state, false);
}
void BM_TextSize_EveryRowOfList100(benchmark::State& state) {
    everyRowAnew(state, true);
}
BENCHMARK(BM_TextSize_SettingOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextSize_EveryRowOfList100)->Unit(benchmark::kMicrosecond);

// One frame: the list scrolled on and the whole window painted.
void BM_ScrollFrame_List300(benchmark::State& state) {
    bench::ViewHarness h;
    h.start(bench::manyTasks(300));
    h.view->resize(300, 460);
    h.view->show();
    QApplication::processEvents();
    QScrollBar* bar = h.view->listScroll()->verticalScrollBar();
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int next = bar->value() + 37;
        bar->setValue(next > bar->maximum() ? 0 : next);
        h.view->repaint();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        frames.push_back(ms);
    }
    std::sort(frames.begin(), frames.end());
    state.counters["p95_ms"] = frames[frames.size() * 95 / 100];
    state.counters["worst_ms"] = frames.back();
    state.counters["max_scroll"] = bar->maximum();
}
BENCHMARK(BM_ScrollFrame_List300)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::ViewHarness::applyStyle({});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
