// Today's list at a hundred thousand tasks beside a short list, in the same run: a paste until
// the first frame after it, one change of a task, a task added on top, a wheel step and a jump
// of the scroll handle, each with its frame. The views' share of a change is told apart from
// the store's (its undo step and the encoding of the day file) by timing the store's signal on
// its way through the window's views. Offscreen, with the day file kept in memory.
#include "frame_timing.h"
#include "sample_day.h"
#include "store/store.h"
#include "view_harness.h"

#include <QScrollArea>
#include <QScrollBar>

#include <benchmark/benchmark.h>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace wendle;
using bench::report;
using bench::timeFrame;

namespace {

// How long each change of today's list spends in the window's views. A new window is made
// between two listeners, and the store calls its listeners in the order they came.
class ViewShare {
public:
    explicit ViewShare(bench::ViewHarness& h) {
        h.view.reset();
        QObject::connect(h.store.get(), &Store::itemsChanged, &m_context,
                         [this] { m_start = bench::Clock::now(); });
        h.makeView();
        QObject::connect(h.store.get(), &Store::itemsChanged, &m_context, [this] {
            if (m_start)
                m_ms += bench::msSince(*m_start);
            m_start.reset();
        });
    }
    // The time since the last call.
    double take() { return std::exchange(m_ms, 0.0); }

private:
    QObject m_context;
    std::optional<bench::Clock::time_point> m_start;
    double m_ms = 0;
};

void showWindow(bench::ViewHarness& h) {
    h.view->resize(300, 460);
    h.view->show();
    QApplication::processEvents();
}

void frame(bench::ViewHarness& h) {
    QApplication::processEvents();
    h.view->repaint();
}

QScrollBar* listBar(const bench::ViewHarness& h) {
    return h.view->listScroll()->verticalScrollBar();
}

// Lines as a paste brings them: every seventh with an indented note.
QString pastedLines(int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += u"Pasted task %1 with a few words\n"_s.arg(i);
        if (i % 7 == 0)
            text += u"    a note under it\n"_s;
    }
    return text;
}

std::string tasksLabel(int64_t count) {
    return std::to_string(count) + " tasks";
}

// Lines pasted onto a day of eight tasks in a new window, until the frame after it.
void BM_LongList_PasteToFirstFrame(benchmark::State& state) {
    const QString text = pastedLines(int(state.range(0)));
    std::vector<double> frames;
    std::vector<double> views;
    for (auto _ : state) {
        bench::ViewHarness h;
        h.start(bench::sampleDay());
        ViewShare share(h);
        showWindow(h);
        timeFrame(state, frames, [&] {
            h.store->addLines(text, false);
            frame(h);
        });
        views.push_back(share.take());
    }
    report(state, frames);
    report(state, views, "views_");
    state.SetLabel(std::to_string(state.range(0)) + " lines");
}
BENCHMARK(BM_LongList_PasteToFirstFrame)
    ->Arg(100)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Changes made one after another in a list of tasks, each with the frame after it and as an
// undo step of its own, as when a person makes them; change(n) makes the nth.
template <typename Change>
void timeChanges(benchmark::State& state, bench::ViewHarness& h, ViewShare& share, Change change) {
    showWindow(h);
    std::vector<double> frames;
    std::vector<double> views;
    int n = 0;
    for (auto _ : state) {
        timeFrame(state, frames, [&] {
            change(n++);
            frame(h);
        });
        views.push_back(share.take());
        h.time.advance(1000);
    }
    report(state, frames);
    report(state, views, "views_");
    state.SetLabel(tasksLabel(state.range(0)));
}

// One task of the list highlighted and back.
void BM_LongList_ChangeOneTask(benchmark::State& state) {
    bench::ViewHarness h;
    h.start(bench::manyTasks(int(state.range(0))));
    ViewShare share(h);
    const TaskId id = h.store->items()[5].id;
    timeChanges(state, h, share, [&](int n) { h.store->setHighlight({id}, n % 2 == 0); });
}
BENCHMARK(BM_LongList_ChangeOneTask)
    ->Arg(100)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

// A pinned task added on top and taken away again: every row below it moves.
void BM_LongList_AddOnTop(benchmark::State& state) {
    bench::ViewHarness h;
    h.start(bench::manyTasks(int(state.range(0))));
    ViewShare share(h);
    const TodoList base = h.store->items();
    TodoList grown = base;
    TodoItem pinned = TodoItem::make(u"On top"_s);
    pinned.pinnedTop = true;
    grown.prepend(pinned);
    timeChanges(state, h, share, [&](int n) { h.store->setItems(n % 2 == 0 ? grown : base); });
}
BENCHMARK(BM_LongList_AddOnTop)
    ->Arg(100)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

// Wheel steps down the list, into rows not made before, each with its frame.
void BM_LongList_ScrollFrame(benchmark::State& state) {
    bench::ViewHarness h;
    h.start(bench::manyTasks(int(state.range(0))));
    showWindow(h);
    QScrollBar* bar = listBar(h);
    std::vector<double> frames;
    for (auto _ : state) {
        timeFrame(state, frames, [&] {
            const int next = bar->value() + 120;
            bar->setValue(next > bar->maximum() ? 0 : next);
            frame(h);
        });
    }
    report(state, frames);
    state.counters["max_scroll"] = bar->maximum();
    state.SetLabel(tasksLabel(state.range(0)) + ", 120 px a step");
}
BENCHMARK(BM_LongList_ScrollFrame)
    ->Arg(100)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

// The scroll handle dragged to the far end and back to the middle, each with its frame.
void BM_LongList_JumpFrame(benchmark::State& state) {
    bench::ViewHarness h;
    h.start(bench::manyTasks(int(state.range(0))));
    showWindow(h);
    QScrollBar* bar = listBar(h);
    bool end = true;
    std::vector<double> frames;
    for (auto _ : state) {
        timeFrame(state, frames, [&] {
            bar->setValue(end ? bar->maximum() : bar->maximum() / 2);
            frame(h);
        });
        end = !end;
    }
    report(state, frames);
    state.SetLabel(tasksLabel(state.range(0)));
}
BENCHMARK(BM_LongList_JumpFrame)
    ->Arg(100)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

} // namespace
