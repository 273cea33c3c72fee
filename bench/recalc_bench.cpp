// One keystroke in the Status entry of the real window, through to every output written, against
// the same keystroke in a bare QLineEdit with nothing connected (the toolkit's floor); and the bare
// calculator's cost for one fighter with its ratings and weight.
//
// The window runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise. A benchmark
// whose keystrokes did not run the expected recalculations fails the program (exit code 1).

#include "checked_benchmarks.h"
#include "form1.h"
#include "sheet.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

using namespace varnholt;
using namespace varnholt::bench;

namespace {

// The same key in either entry: a 7 after the "1", or a Backspace deleting it again.
void type_or_erase(QLineEdit* entry)
{
    const bool grow = entry->text().size() == 1;
    QKeyEvent press(QEvent::KeyPress, grow ? Qt::Key_7 : Qt::Key_Backspace, Qt::NoModifier,
        grow ? QStringLiteral("7") : QString());
    QApplication::sendEvent(entry, &press);
}

// A shown window, Status "1" with the cursor at its end, the given template checked.
struct open_window {
    explicit open_window(std::string_view which)
        : form(std::make_unique<TForm1>([](const QString&) { any_check_failed = true; }))
    {
        QObject::connect(form.get(), &TForm1::recalculated, form.get(), [this] { ++passes; });
        form->show();
        QApplication::processEvents();
        form->button(which)->setChecked(true);
        form->entry("txtaps")->setText(QStringLiteral("1"));
        form->entry("txtaps")->end(false);
        QApplication::processEvents();
        passes = 0;
    }

    // Either way one change event of txtaps.
    void key() { type_or_erase(form->entry("txtaps")); }

    void check(benchmark::State& state, int passes_per_key) const
    {
        const auto keys = static_cast<std::int64_t>(state.iterations());
        if (passes != keys * passes_per_key || form->output("txtwgt")->text().isEmpty()) {
            any_check_failed = true;
            state.SkipWithError("the keystrokes did not run the expected recalculations");
        }
        state.counters["passes_per_key"]
            = keys == 0 ? 0.0 : static_cast<double>(passes) / static_cast<double>(keys);
    }

    std::unique_ptr<TForm1> form;
    std::int64_t passes = 0;
};

void window_key_slugger(benchmark::State& state)
{
    open_window w("slugger");
    for (auto _ : state) {
        w.key();
    }
    w.check(state, 1);
}

// Before each key KP is set back to "None" unseen, so that Flasher checks "A lot" again and the
// nested recalculation runs inside every measured keystroke.
void window_key_flasher_nested(benchmark::State& state)
{
    open_window w("flasher");
    for (auto _ : state) {
        state.PauseTiming();
        {
            const QSignalBlocker quiet(w.form->button("kp1"));
            w.form->button("kp1")->setChecked(true);
        }
        state.ResumeTiming();
        w.key();
    }
    w.check(state, 2);
}

// What the user sees: the keystroke and then the repaint of what changed.
void window_key_to_paint_slugger(benchmark::State& state)
{
    open_window w("slugger");
    for (auto _ : state) {
        w.key();
        QApplication::processEvents();
    }
    w.check(state, 1);
}

// The floor: the same keys into a bare QLineEdit, shown in a window of its own, nothing connected.
// The window's keystroke is read as a ratio to this.
struct bare_line_edit {
    bare_line_edit()
    {
        entry.show();
        entry.setFocus();
        entry.end(false);
        QApplication::processEvents();
    }

    void check(benchmark::State& state) const
    {
        if (entry.text().isEmpty()) {
            any_check_failed = true;
            state.SkipWithError("the keys did not reach the line edit");
        }
    }

    QLineEdit entry { QStringLiteral("1") };
};

void bare_line_edit_key(benchmark::State& state)
{
    bare_line_edit bare;
    for (auto _ : state) {
        type_or_erase(&bare.entry);
    }
    bare.check(state);
}

// The same, and then the event loop until the box has repainted (the floor of the paint figure).
void bare_line_edit_key_to_paint(benchmark::State& state)
{
    bare_line_edit bare;
    for (auto _ : state) {
        type_or_erase(&bare.entry);
        QApplication::processEvents();
    }
    bare.check(state);
}

// compute_sheet over a cycle of fighters spread over the domain, so no one path is favoured.
void calculator_one_fighter(benchmark::State& state)
{
    struct fighter {
        std::int32_t status;
        fighter_inputs in;
    };
    std::array<fighter, 64> fighters {};
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        const auto n = static_cast<std::int32_t>(i);
        const fighter_choice choice { static_cast<fighter_template>(n % 7),
            static_cast<stat_bias>(n % 4), static_cast<kp_level>((n / 4) % 3),
            static_cast<level>(n % 3), static_cast<level>((n / 9) % 3) };
        fighters[i] = { (n * 7) % 29,
            { (n * 5) % 28 - 2, static_cast<cut_level>(n % 3), static_cast<body_build>((n / 3) % 7),
                choice } };
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const fighter& f = fighters[next];
        next = (next + 1) % fighters.size();
        benchmark::DoNotOptimize(compute_sheet(f.status, f.in));
    }
}

} // namespace

BENCHMARK(window_key_slugger);
BENCHMARK(window_key_flasher_nested);
BENCHMARK(window_key_to_paint_slugger);
BENCHMARK(bare_line_edit_key);
BENCHMARK(bare_line_edit_key_to_paint);
BENCHMARK(calculator_one_fighter);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    return run_checked_benchmarks(argc, argv);
}
