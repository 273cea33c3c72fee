// A person at the keyboard, at random: with fixed seeds, thousands of typed and pasted
// characters, deletions, clicks and picks, and after every one of them the whole screen compared
// with what the window model works out. A mismatch fails with its seed and a shortened sequence
// of actions that reproduces it.
//
// VARNHOLT_RANDOM_SEEDS (default 4) and VARNHOLT_RANDOM_ACTIONS (default 1500 per seed) set the
// amount; docs/reliability.md gives the long run.

#include "window_model.h"
#include "window_page.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

using namespace varnholt;
using namespace Qt::StringLiterals;

class random_actions_test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void scripted_sequences_match_the_model_data();
    void scripted_sequences_match_the_model();
    void random_actions_match_the_model_data();
    void random_actions_match_the_model();
};

namespace {

enum class kind {
    type_at_end, // click into the entry, End, one character
    type_at_start, // Home, one character
    type_over_all, // Ctrl+A, one character
    backspace_at_end,
    delete_all, // Ctrl+A, Delete
    paste_at_end, // the text on the clipboard, Ctrl+V
    paste_over_all,
    click, // a radio button, checked or not
    double_click,
    pick_cut,
    pick_build,
};

struct action {
    kind what;
    int target = 0; // entry 0 Status, 1 Height; radio index; list item
    QString text;
};

const QStringList cuts { u"low"_s, u"normal"_s, u"high"_s };
const QStringList builds { u"very light"_s, u"light"_s, u"little light"_s, u"normal"_s,
    u"little heavy"_s, u"heavy"_s, u"very heavy"_s };

QString visible(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'"' && c != u'\\') {
            out += c;
        } else {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
    }
    return u'"' + out + u'"';
}

QString describe(const action& a)
{
    const QString entry = a.target == 0 ? QStringLiteral("Status") : QStringLiteral("Height");
    switch (a.what) {
    case kind::type_at_end:
        return entry + QStringLiteral(": type ") + visible(a.text) + QStringLiteral(" at the end");
    case kind::type_at_start:
        return entry + QStringLiteral(": type ") + visible(a.text)
            + QStringLiteral(" at the start");
    case kind::type_over_all:
        return entry + QStringLiteral(": select all, type ") + visible(a.text);
    case kind::backspace_at_end:
        return entry + QStringLiteral(": backspace at the end");
    case kind::delete_all:
        return entry + QStringLiteral(": select all, delete");
    case kind::paste_at_end:
        return entry + QStringLiteral(": paste ") + visible(a.text) + QStringLiteral(" at the end");
    case kind::paste_over_all:
        return entry + QStringLiteral(": select all, paste ") + visible(a.text);
    case kind::click:
        return QStringLiteral("click ") + radio_button_names()[a.target];
    case kind::double_click:
        return QStringLiteral("double-click ") + radio_button_names()[a.target];
    case kind::pick_cut:
        return QStringLiteral("Cut: pick ") + cuts[a.target];
    case kind::pick_build:
        return QStringLiteral("Build: pick ") + builds[a.target];
    }
    return {};
}

QString describe(const std::vector<action>& actions)
{
    QString out;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        out += QStringLiteral("\n  %1. ").arg(i + 1) + describe(actions[i]);
    }
    return out;
}

// One key that gives the text: a plain ASCII key, or else a key whose text comes whole, as an input
// method sends a character beyond the 16-bit range.
void type_key(QLineEdit* entry, const QString& text)
{
    if (text.size() == 1) {
        window_page::type_text(entry, text);
        return;
    }
    QTest::sendKeyEvent(QTest::Press, entry, Qt::Key_unknown, text, {});
    QTest::sendKeyEvent(QTest::Release, entry, Qt::Key_unknown, text, {});
}

// The person's hands.
void perform(window_page& page, const action& a)
{
    QLineEdit* entry = a.target == 0 ? page.form().txtaps : page.form().txtheight;
    const auto into_entry = [&](Qt::Key where) {
        QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(4, entry->height() / 2));
        if (where == Qt::Key_A) {
            QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        } else {
            QTest::keyClick(entry, where);
        }
    };
    const auto paste = [&] {
        QGuiApplication::clipboard()->setText(a.text);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    };
    switch (a.what) {
    case kind::type_at_end:
        into_entry(Qt::Key_End);
        type_key(entry, a.text);
        break;
    case kind::type_at_start:
        into_entry(Qt::Key_Home);
        type_key(entry, a.text);
        break;
    case kind::type_over_all:
        into_entry(Qt::Key_A);
        type_key(entry, a.text);
        break;
    case kind::backspace_at_end:
        into_entry(Qt::Key_End);
        QTest::keyClick(entry, Qt::Key_Backspace);
        break;
    case kind::delete_all:
        into_entry(Qt::Key_A);
        QTest::keyClick(entry, Qt::Key_Delete);
        break;
    case kind::paste_at_end:
        into_entry(Qt::Key_End);
        paste();
        break;
    case kind::paste_over_all:
        into_entry(Qt::Key_A);
        paste();
        break;
    case kind::click:
        page.click(qPrintable(radio_button_names()[a.target]));
        break;
    case kind::double_click: {
        QRadioButton* button = page.radio(qPrintable(radio_button_names()[a.target]));
        // As the platform delivers a double click: a click, then the second press as a double
        // click, then its release.
        const QPoint inside(6, button->height() / 2);
        QTest::mouseClick(button, Qt::LeftButton, {}, inside);
        QTest::mouseDClick(button, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
        break;
    }
    case kind::pick_cut:
        page.pick_cut(cuts[a.target]);
        break;
    case kind::pick_build:
        page.pick_build(builds[a.target]);
        break;
    }
}

// The same action by the rules.
void apply(window_model& model, const action& a)
{
    entry_model& entry = a.target == 0 ? model.status : model.height;
    const auto typed = [&](qsizetype position) {
        return typeable(a.text.front()) && entry.insert_at(position, a.text);
    };
    bool edited = false;
    switch (a.what) {
    case kind::type_at_end:
        edited = typed(entry.text.size());
        break;
    case kind::type_at_start:
        edited = typed(0);
        break;
    case kind::type_over_all:
        edited = typeable(a.text.front()) && entry.replace_all(a.text);
        break;
    case kind::backspace_at_end:
        edited = entry.backspace_at_end();
        break;
    case kind::delete_all:
        edited = entry.delete_all();
        break;
    case kind::paste_at_end:
        edited = entry.insert_at(entry.text.size(), a.text);
        break;
    case kind::paste_over_all:
        edited = entry.replace_all(a.text);
        break;
    case kind::click:
    case kind::double_click:
        model.click(a.target);
        return;
    case kind::pick_cut:
        model.cut_index = a.target;
        model.input_event(); // picking an item raises the change event, the same item too
        return;
    case kind::pick_build:
        model.build_index = a.target;
        model.input_event();
        return;
    }
    if (edited) {
        model.input_event();
    }
}

// Every difference between what the window shows and what the model says, or nothing.
std::optional<QString> mismatch(window_page& page, const window_model& model)
{
    QStringList found;
    const auto compare = [&](const char* what, const auto& shown, const auto& expected) {
        if (shown != expected) {
            QDebug(&found.emplace_back()).nospace()
                << what << ": shown " << shown << ", expected " << expected;
        }
    };
    const screen s = page.shown();
    const screen e = model.expected();
    compare("Status", page.form().txtaps->text(), model.status.text);
    compare("Height", page.form().txtheight->text(), model.height.text);
    compare("Cut", page.form().cmbcuts->currentIndex(), model.cut_index);
    compare("Build", page.form().cmbbuild->currentIndex(), model.build_index);
    compare("STR", s.str, e.str);
    compare("KP", s.kp, e.kp);
    compare("SPD", s.spd, e.spd);
    compare("AGL", s.agl, e.agl);
    compare("CHN", s.chn, e.chn);
    compare("CND", s.cnd, e.cnd);
    compare("Weight", s.weight, e.weight);
    compare("lbleff", s.eff, e.eff);
    compare("lblper", s.per, e.per);
    compare("lblscore", s.score, e.score);
    compare("Memo1", s.memo, e.memo);
    compare("checked", s.checked, e.checked);
    compare("errors", page.errors(), model.errors());
    if (found.isEmpty()) {
        return std::nullopt;
    }
    return found.join(QStringLiteral("\n  "));
}

// Runs the actions on a fresh window: the first mismatch and the number of actions it took.
std::optional<std::pair<QString, std::size_t>> replay(const std::vector<action>& actions)
{
    window_page page;
    window_model model;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        perform(page, actions[i]);
        apply(model, actions[i]);
        if (auto found = mismatch(page, model)) {
            return std::pair { *found, i + 1 };
        }
    }
    return std::nullopt;
}

// Drops runs of actions, then single ones, for as long as the window still goes wrong.
std::vector<action> shrink(std::vector<action> actions)
{
    int replays = 0;
    for (std::size_t chunk = actions.size() / 2; chunk >= 1 && replays < 2000;) {
        bool dropped = false;
        for (std::size_t i = 0; i < actions.size() && actions.size() > 1 && replays < 2000;) {
            std::vector<action> fewer(actions.begin(), actions.begin() + static_cast<long>(i));
            fewer.insert(fewer.end(),
                actions.begin() + static_cast<long>(std::min(i + chunk, actions.size())),
                actions.end());
            ++replays;
            if (const auto failed = replay(fewer)) {
                fewer.resize(failed->second);
                actions = fewer;
                dropped = true;
            } else {
                i += chunk;
            }
        }
        if (!dropped) {
            chunk /= 2;
        }
    }
    return actions;
}

// A whole number from 0 to n - 1.
int below(std::mt19937& rng, int n)
{
    return static_cast<int>(rng() % static_cast<std::mt19937::result_type>(n));
}

// What a person might type: mostly digits, signs and points, then anything else a keyboard or
// an input method gives, other scripts' digits among them.
QString random_character(std::mt19937& rng)
{
    static const QString odd
        = QString::fromUtf8(" +eE,\\~\t\u001b\u007f"
                            "\u0663\uff15\u0969\u00a0\u00e9\u2212\uff0d\u200b\u0301\u00b2\ufeff");
    const int roll = below(rng, 100);
    if (roll < 55) {
        return QString(QChar(u'0' + below(rng, 10)));
    }
    if (roll < 65) {
        return QStringLiteral("-");
    }
    if (roll < 72) {
        return QStringLiteral(".");
    }
    if (roll < 80) {
        return QString(QChar(0x21 + below(rng, 94))); // any printable ASCII
    }
    if (roll < 83) {
        return QString::fromUtf8("\xF0\x9F\x98\x80"); // beyond the 16-bit range: two code units
    }
    return QString(odd[below(rng, static_cast<int>(odd.size()))]);
}

QString random_paste(std::mt19937& rng)
{
    static const QStringList texts { u"12345678901234567890"_s, u"-"_s, u"-1"_s, u"5."_s, u" 7"_s,
        u"+5"_s, QString::fromUtf8("\u0663\u0663"), QString::fromUtf8("\uff15"), u"999"_s, u"-30"_s,
        u"25"_s, u"26"_s, u"-2"_s, u"-3"_s, u"\n"_s, u"5\n6"_s, u"\t5"_s,
        QString(QChar(0)) + u"5"_s, u""_s, u"0"_s, u"-0"_s, u"007"_s, u"2147483648"_s,
        QString::fromUtf8("1\xF0\x9F\x98\x80"),
        QString::fromUtf8("\xF0\x9F\x98\x80"
                          "1"),
        QString::fromUtf8("\u200e5"), QString(200, u'9') };
    if (below(rng, 4) == 0) {
        QString text;
        for (int n = 1 + below(rng, 12); n > 0; --n) {
            text += random_character(rng);
        }
        return text;
    }
    return texts[below(rng, static_cast<int>(texts.size()))];
}

// Appends the next action, or two of them for Flasher followed by another KP level.
void add_random_action(std::mt19937& rng, std::vector<action>& actions)
{
    const int entry = below(rng, 5) < 3 ? 0 : 1;
    const int roll = below(rng, 100);
    if (roll < 28) {
        actions.push_back({ kind::type_at_end, entry, random_character(rng) });
    } else if (roll < 32) {
        actions.push_back({ kind::type_at_start, entry, random_character(rng) });
    } else if (roll < 39) {
        actions.push_back({ kind::type_over_all, entry, random_character(rng) });
    } else if (roll < 47) {
        actions.push_back({ kind::backspace_at_end, entry, {} });
    } else if (roll < 51) {
        actions.push_back({ kind::delete_all, entry, {} });
    } else if (roll < 55) {
        actions.push_back({ kind::paste_at_end, entry, random_paste(rng) });
    } else if (roll < 58) {
        actions.push_back({ kind::paste_over_all, entry, random_paste(rng) });
    } else if (roll < 84) {
        actions.push_back(
            { below(rng, 10) == 0 ? kind::double_click : kind::click, below(rng, 20), {} });
    } else if (roll < 90) {
        actions.push_back({ kind::click, 5, {} }); // Flasher
        actions.push_back({ kind::click, 11 + below(rng, 3), {} });
    } else if (roll < 94) {
        actions.push_back({ kind::pick_cut, below(rng, 3), {} });
    } else {
        actions.push_back({ kind::pick_build, below(rng, 7), {} });
    }
}

int from_environment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// Fails with the shortest sequence found that still shows the mismatch.
void run_and_compare(const std::vector<action>& actions, const QString& origin)
{
    const auto failed = replay(actions);
    if (!failed) {
        return;
    }
    std::vector<action> reproducer(
        actions.begin(), actions.begin() + static_cast<long>(failed->second));
    reproducer = shrink(reproducer);
    const auto again = replay(reproducer);
    QFAIL(qPrintable(origin
        + QStringLiteral(": the window and the model disagree after action %1:\n  ")
              .arg(failed->second)
        + (again ? again->first : failed->first) + QStringLiteral("\nReproduced by:")
        + describe(reproducer)));
}

} // namespace

Q_DECLARE_METATYPE(std::vector<action>)

namespace {
QtMessageHandler test_log = nullptr;

// The offscreen platform cannot raise or grab for a list's popup; thousands of picks would bury
// the log in that one warning.
void quiet_popups(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support"))) {
        return;
    }
    test_log(type, context, message);
}
} // namespace

void random_actions_test::initTestCase()
{
    test_log = qInstallMessageHandler(quiet_popups);
}

void random_actions_test::scripted_sequences_match_the_model_data()
{
    QTest::addColumn<std::vector<action>>("actions");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::addRow("long paste stops at the typing limits")
        << std::vector<action> { { kind::paste_over_all, 0, u"12345678901234567890"_s },
               { kind::paste_over_all, 1, u"-30000"_s }, { kind::click, 0, {} } };
    QTest::addRow("a character of two code units cut in half by the limit")
        << std::vector<action> { { kind::paste_over_all, 0, u"12"_s },
               { kind::paste_at_end, 0, emoji }, { kind::click, 0, {} },
               { kind::backspace_at_end, 0, {} } };
    QTest::addRow("other scripts' digits and signs stop silently")
        << std::vector<action> { { kind::click, 3, {} },
               { kind::type_over_all, 0, QString::fromUtf8("\u0663") },
               { kind::type_over_all, 0, QString::fromUtf8("\uff15") },
               { kind::type_at_start, 1, u"+"_s }, { kind::type_over_all, 0, u" "_s } };
    QTest::addRow("control characters are not typed but are pasted")
        << std::vector<action> { { kind::click, 0, {} }, { kind::type_at_end, 0, u"\t"_s },
               { kind::paste_over_all, 0, u"\t5"_s },
               { kind::paste_over_all, 0, QString(QChar(0)) + u"5"_s } };
    QTest::addRow("every click during a conversion error reports it again")
        << std::vector<action> { { kind::click, 1, {} }, { kind::type_at_end, 0, u"."_s },
               { kind::click, 12, {} }, { kind::click, 12, {} }, { kind::pick_cut, 0, {} },
               { kind::backspace_at_end, 0, {} } };
    QTest::addRow("flasher, then other KP levels while the entries stop and pass")
        << std::vector<action> { { kind::click, 5, {} }, { kind::click, 11, {} },
               { kind::delete_all, 0, {} }, { kind::click, 12, {} },
               { kind::type_at_end, 0, u"7"_s }, { kind::click, 0, {} }, { kind::click, 11, {} } };
    QTest::addRow("out-of-range entries, rapid clicks between them")
        << std::vector<action> { { kind::click, 6, {} }, { kind::type_at_start, 0, u"-"_s },
               { kind::double_click, 9, {} }, { kind::type_over_all, 1, u"9"_s },
               { kind::type_at_end, 1, u"9"_s }, { kind::delete_all, 0, {} },
               { kind::type_at_end, 0, u"9"_s }, { kind::paste_over_all, 1, u"-3"_s },
               { kind::double_click, 16, {} }, { kind::double_click, 19, {} } };
}

void random_actions_test::scripted_sequences_match_the_model()
{
    QFETCH(std::vector<action>, actions);
    run_and_compare(actions, QStringLiteral("scripted"));
}

void random_actions_test::random_actions_match_the_model_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    const int seeds = from_environment("VARNHOLT_RANDOM_SEEDS", 4);
    for (int seed = 1; seed <= seeds; ++seed) {
        QTest::addRow("seed %d", seed) << static_cast<std::uint32_t>(seed);
    }
}

void random_actions_test::random_actions_match_the_model()
{
    QFETCH(std::uint32_t, seed);
    const auto wanted = static_cast<std::size_t>(from_environment("VARNHOLT_RANDOM_ACTIONS", 1500));
    std::mt19937 rng(seed);
    std::vector<action> actions;
    while (actions.size() < wanted) {
        add_random_action(rng, actions);
    }
    run_and_compare(actions, QStringLiteral("seed %1").arg(seed));
    if (QTest::currentTestFailed()) {
        return;
    }
    qInfo("seed %u: %zu actions matched the model", seed, actions.size());
}

QTEST_MAIN(random_actions_test)
#include "random_actions_test.moc"
