// A long soak: a million keystrokes through the real window, and the program's peak memory after
// the first thousand and at the end (target: no growth beyond 1 MiB).
//
// Usage: soak_bench [--keys N]   (default 1,000,000)
//
// The window runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise. The keys retype
// Status from 0 to 999 and Height from -2 to 25, with now and then a point that the conversion
// refuses (the error path); every twenty retypings a radio button of the next group is clicked, so
// every template, bias and level and their descriptions come round. After each key the event
// loop runs, so the window repaints as it would for a person. Exit code 1 if the keys did not
// recalculate as expected.

#include "form1.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace varnholt;

namespace {

double peak_rss_mib()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// User and system time of the whole run: a figure that other load on the machine disturbs less.
double cpu_seconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void press(QWidget* target, Qt::Key key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
    QApplication::processEvents();
}

// The keys to retype an entry: Backspace over its text, then the new text's characters.
struct typist {
    QLineEdit* entry;

    std::int64_t retype(const QString& text)
    {
        std::int64_t keys = 0;
        entry->end(false);
        while (!entry->text().isEmpty()) {
            press(entry, Qt::Key_Backspace, QString());
            ++keys;
        }
        for (const QChar c : text) {
            const auto key = c == u'-' ? Qt::Key_Minus
                : c == u'.'            ? Qt::Key_Period
                                       : static_cast<Qt::Key>(Qt::Key_0 + c.digitValue());
            press(entry, key, QString(c));
            ++keys;
        }
        return keys;
    }
};

} // namespace

int main(int argc, char** argv)
{
    std::int64_t wanted = 1'000'000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--keys") == 0 && i + 1 < argc) {
            wanted = std::atoll(argv[++i]);
        } else {
            std::fputs("usage: soak_bench [--keys N]\n", stderr);
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    std::int64_t errors = 0;
    std::int64_t passes = 0;
    TForm1 form([&errors](const QString&) { ++errors; });
    QObject::connect(&form, &TForm1::recalculated, &form, [&passes] { ++passes; });
    form.show();
    QApplication::processEvents();
    const double at_open = peak_rss_mib();

    const std::vector<std::vector<QRadioButton*>> groups {
        { form.button("slugger"), form.button("clincher"), form.button("ropist"),
            form.button("dancer"), form.button("sissy"), form.button("flasher"),
            form.button("balanced") },
        { form.button("bias1"), form.button("bias2"), form.button("bias3"), form.button("bias4") },
        { form.button("kp1"), form.button("kp2"), form.button("kp3") },
        { form.button("chn1"), form.button("chn2"), form.button("chn3") },
        { form.button("cnd1"), form.button("cnd2"), form.button("cnd3") }
    };
    form.button("slugger")->click();

    typist status { form.entry("txtaps") };
    typist height { form.entry("txtheight") };
    std::int64_t keys = 0;
    std::int64_t clicks = 0;
    std::int64_t refusals = 0;
    double after_warmup = 0;
    const std::int64_t warmup = std::min<std::int64_t>(1000, wanted);
    const auto started = std::chrono::steady_clock::now();
    for (std::int64_t round = 0; keys < wanted; ++round) {
        if (round % 50 == 49) {
            // A point makes the text no integer: the conversion error goes to the reporter.
            keys += status.retype(QStringLiteral("5."));
            ++refusals;
        }
        keys += status.retype(QString::number(round % 1000));
        keys += height.retype(QString::number(round % 28 - 2));
        if (round % 20 == 0) {
            const auto& group = groups[static_cast<std::size_t>(clicks) % groups.size()];
            const auto step = static_cast<std::size_t>(clicks) / groups.size();
            group[step % group.size()]->click();
            ++clicks;
        }
        if (after_warmup == 0 && keys >= warmup) {
            after_warmup = peak_rss_mib();
        }
    }
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double at_end = peak_rss_mib();
    const double growth = at_end - after_warmup;

    std::printf("%lld keystrokes and %lld clicks in %.1f s, %.1f s of CPU (%.1f µs a key), %lld "
                "recalculations, %lld refused entries\n",
        static_cast<long long>(keys), static_cast<long long>(clicks), seconds, cpu_seconds(),
        cpu_seconds() * 1e6 / static_cast<double>(keys), static_cast<long long>(passes),
        static_cast<long long>(errors));
    std::printf("peak RSS: %.2f MiB with the window open, %.2f MiB after %lld keys, %.2f MiB at "
                "the end\n",
        at_open, after_warmup, static_cast<long long>(warmup), at_end);
    std::printf("growth after the first %lld keys: %.2f MiB (target: at most 1 MiB): %s\n",
        static_cast<long long>(warmup), growth, growth <= 1.0 ? "holds" : "MISSED");

    // Each refused entry is reported once, and the window kept recalculating.
    const bool as_expected = errors == refusals && passes > keys / 4;
    if (!as_expected) {
        std::fputs("the keys did not recalculate as expected\n", stderr);
    }
    return as_expected ? 0 : 1;
}
