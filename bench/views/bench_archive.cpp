// Speed of the archive pane over years of archive: opening it in a new window (the first frame
// included) and one keystroke in its search field (the frame after it included). Offscreen.
#include "frame_timing.h"
#include "sample_archive.h"
#include "sample_day.h"
#include "view_harness.h"
#include "views/archive/archive_area.h"
#include "views/archive/archive_search_field.h"
#include "views/archive/archive_view.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

using bench::report;
using bench::timeFrame;

void startWithArchive(bench::ViewHarness& h, int years) {
    const QDate today = h.time.now().date();
    h.start(bench::sampleDay());
    h.store->setArchive(bench::yearsOfArchive(years, today));
    h.store->setScheduled(bench::fewScheduled(today));
}

void showWindow(bench::ViewHarness& h) {
    h.view->resize(300, 500);
    h.view->show();
    QApplication::processEvents();
}

// The whole opening: the pane shown, its scroll to the rule, and the first frame painted.
void openArchive(bench::ViewHarness& h) {
    h.ui->setShowingArchive(true);
    QApplication::processEvents();
    h.time.advance(50);
    h.view->repaint();
}

// The first opening in a new window, as after a start of the program.
void BM_ArchiveOpen(benchmark::State& state) {
    bench::ViewHarness h;
    startWithArchive(h, int(state.range(0)));
    std::vector<double> frames;
    for (auto _ : state) {
        h.ui->setShowingArchive(false);
        h.makeView();
        showWindow(h);
        timeFrame(state, frames, [&] { openArchive(h); });
    }
    report(state, frames);
    state.SetLabel(std::to_string(state.range(0)) + " years");
}
BENCHMARK(BM_ArchiveOpen)
    ->Arg(1)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->UseManualTime()
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);

// Opened again in the same window, after the list was shown.
void BM_ArchiveReopen(benchmark::State& state) {
    bench::ViewHarness h;
    startWithArchive(h, int(state.range(0)));
    showWindow(h);
    openArchive(h);
    std::vector<double> frames;
    for (auto _ : state) {
        h.ui->setShowingArchive(false);
        QApplication::processEvents();
        timeFrame(state, frames, [&] { openArchive(h); });
    }
    report(state, frames);
    state.SetLabel(std::to_string(state.range(0)) + " years");
}
BENCHMARK(BM_ArchiveReopen)->Arg(10)->Arg(40)->UseManualTime()->Unit(benchmark::kMillisecond);

QScrollBar* paneBar(const bench::ViewHarness& h) {
    return h.view->findChild<ArchiveView*>()->scrollArea()->verticalScrollBar();
}

// Wheel steps down from the rule, into days not shown before, each with its frame.
void BM_ArchiveScrollFrame(benchmark::State& state) {
    bench::ViewHarness h;
    startWithArchive(h, int(state.range(0)));
    showWindow(h);
    openArchive(h);
    QScrollBar* bar = paneBar(h);
    std::vector<double> frames;
    for (auto _ : state) {
        timeFrame(state, frames, [&] {
            bar->setValue(bar->value() + 120);
            QApplication::processEvents();
            h.view->repaint();
        });
    }
    report(state, frames);
    state.SetLabel(std::to_string(state.range(0)) + " years, 120 px a step");
}
BENCHMARK(BM_ArchiveScrollFrame)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// The handle dragged from the rule to the far end at once, in a new window: at once after the
// opening, or after the turns between events have had time to measure on.
void BM_ArchiveJumpToEnd(benchmark::State& state) {
    bench::ViewHarness h;
    startWithArchive(h, int(state.range(0)));
    std::vector<double> frames;
    for (auto _ : state) {
        h.ui->setShowingArchive(false);
        h.makeView();
        showWindow(h);
        openArchive(h);
        for (int turn = 0; state.range(1) && turn < 500; ++turn)
            QApplication::processEvents();
        QScrollBar* bar = paneBar(h);
        timeFrame(state, frames, [&] {
            bar->setValue(bar->maximum());
            QApplication::processEvents();
            h.view->repaint();
        });
    }
    report(state, frames);
    state.SetLabel(std::to_string(state.range(0)) + " years" +
                   (state.range(1) ? ", after a pause" : ", at once"));
}
BENCHMARK(BM_ArchiveJumpToEnd)
    ->Args({10, 0})
    ->Args({20, 0})
    ->Args({40, 0})
    ->Args({10, 1})
    ->Args({40, 1})
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);

void sendKey(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

struct Keystroke {
    const char* label;
    QString before; // the field's text before the key
    QChar typed;    // typed after it; none: the last character is taken back
};

const Keystroke keystrokes[] = {
    {"'' + c: most entries match", u""_s, u'c'},
    {"'re' + p: a few thousand match", u"re"_s, u'p'},
    {"'dentis' + t: one word", u"dentis"_s, u't'},
    {"'zz' + z: nothing matches", u"zz"_s, u'z'},
    {"'c' - c: back to everything", u"c"_s, QChar()},
    {"'dentist' - t: one word", u"dentist"_s, QChar()},
};

// One key in the search field, the turn of the event loop after it and the frame; the key is
// taken back (or typed again) between the timed ones.
void BM_ArchiveSearchKey(benchmark::State& state) {
    const Keystroke& stroke = keystrokes[state.range(1)];
    bench::ViewHarness h;
    startWithArchive(h, int(state.range(0)));
    showWindow(h);
    openArchive(h);
    QLineEdit* field = h.view->findChild<ArchiveSearchField*>()->findChild<QLineEdit*>();
    field->setFocus();
    field->setText(stroke.before);
    h.ui->setArchiveQuery(stroke.before);
    field->end(false);
    QApplication::processEvents();
    const auto type = [&](bool forward) {
        const bool typing = stroke.typed.isNull() ? !forward : forward;
        if (typing)
            sendKey(field, Qt::Key_A,
                    QString(stroke.typed.isNull() ? stroke.before.back() : stroke.typed));
        else
            sendKey(field, Qt::Key_Backspace, QString());
        QApplication::processEvents(); // the layout follows, and the next turn's measuring
        h.view->repaint();
    };
    std::vector<double> frames;
    for (auto _ : state) {
        timeFrame(state, frames, [&] { type(true); });
        type(false);
    }
    report(state, frames);
    state.SetLabel(stroke.label);
}
BENCHMARK(BM_ArchiveSearchKey)
    ->ArgsProduct({{1, 10, 20, 40}, {0, 1, 2, 3, 4, 5}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The first key in the search field of a pane just opened in a new window, over an archive not
// searched before: at once after the field took the focus, or after a pause that stands for the
// user's hand going from the field to the keys.
void BM_ArchiveFirstSearchKey(benchmark::State& state) {
    const int years = int(state.range(0));
    bench::ViewHarness h;
    startWithArchive(h, years);
    std::vector<double> frames;
    for (auto _ : state) {
        h.ui->setShowingArchive(false);
        h.ui->setArchiveQuery(QString());
        h.store->setArchive(bench::yearsOfArchive(years, h.time.now().date()));
        h.makeView();
        showWindow(h);
        openArchive(h);
        QLineEdit* field = h.view->findChild<ArchiveSearchField*>()->findChild<QLineEdit*>();
        field->setFocus();
        QApplication::processEvents();
        if (state.range(1)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            QApplication::processEvents(); // what the loop did meanwhile, the saved file's news
        }
        timeFrame(state, frames, [&] {
            sendKey(field, Qt::Key_X, u"x"_s);
            QApplication::processEvents();
            h.view->repaint();
        });
    }
    report(state, frames);
    state.SetLabel(std::to_string(years) + " years" +
                   (state.range(1) ? ", after a pause" : ", at once"));
}
BENCHMARK(BM_ArchiveFirstSearchKey)
    ->ArgsProduct({{10, 20, 40}, {0, 1}})
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);

} // namespace
