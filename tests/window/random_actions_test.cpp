// A person at the keyboard, at random: with fixed seeds, thousands of typed and pasted
// characters, deletions, clicks and picks, and after every one of them the whole screen compared
// with what the window model works out. A mismatch fails with its seed and a shortened sequence
// of actions that reproduces it.
//
// The person and the model are tests/model's, shared with the page's and the Win32 window's
// drivers. VARNHOLT_RANDOM_SEEDS (default 4) or one VARNHOLT_RANDOM_SEED, and
// VARNHOLT_RANDOM_ACTIONS (default 1500 per seed) set the amount; docs/reliability.md gives the
// long run.

#include "random_actions.h"
#include "shortest_sequence.h"
#include "window_page.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <cstdint>
#include <optional>
#include <vector>

using namespace varnholt;
using namespace varnholt::model;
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

QString q(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

QStringList q(const std::vector<std::string>& texts)
{
    QStringList out;
    for (const std::string& text : texts) {
        out << q(text);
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

// The closed list has the focus; each arrow key moves one item.
void press_arrows_to(QComboBox* list, int item)
{
    list->setFocus(Qt::TabFocusReason);
    while (list->currentIndex() != item) {
        QTest::keyClick(list, list->currentIndex() < item ? Qt::Key_Down : Qt::Key_Up);
    }
}

// The person's hands.
void perform(window_page& page, const action& a)
{
    const QString text = q(a.text);
    QLineEdit* entry = a.target == 0 ? page.form().entry("txtaps") : page.form().entry("txtheight");
    const auto into_entry = [&](Qt::Key where) {
        QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(4, entry->height() / 2));
        if (where == Qt::Key_A) {
            QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        } else {
            QTest::keyClick(entry, where);
        }
    };
    const auto paste = [&] {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    };
    switch (a.what) {
    case kind::type_at_end:
        into_entry(Qt::Key_End);
        type_key(entry, text);
        break;
    case kind::type_at_start:
        into_entry(Qt::Key_Home);
        type_key(entry, text);
        break;
    case kind::type_over_all:
        into_entry(Qt::Key_A);
        type_key(entry, text);
        break;
    case kind::backspace_at_end:
        into_entry(Qt::Key_End);
        QTest::keyClick(entry, Qt::Key_Backspace);
        break;
    case kind::delete_all:
        into_entry(Qt::Key_A);
        QTest::keyClick(entry, Qt::Key_Delete);
        break;
    case kind::cut_all:
        into_entry(Qt::Key_A);
        QTest::keyClick(entry, Qt::Key_X, Qt::ControlModifier);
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
        page.click(model::radio_button_names()[static_cast<std::size_t>(a.target)]);
        break;
    case kind::double_click: {
        QRadioButton* button
            = page.radio(model::radio_button_names()[static_cast<std::size_t>(a.target)]);
        // As the platform delivers a double click: a click, then the second press as a double
        // click, then its release.
        const QPoint inside(6, button->height() / 2);
        QTest::mouseClick(button, Qt::LeftButton, {}, inside);
        QTest::mouseDClick(button, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
        break;
    }
    case kind::pick_cut:
        page.pick_cut(q(cut_items()[static_cast<std::size_t>(a.target)]));
        break;
    case kind::pick_build:
        page.pick_build(q(build_items()[static_cast<std::size_t>(a.target)]));
        break;
    case kind::key_cut:
        press_arrows_to(page.form().list("cmbcuts"), a.target);
        break;
    case kind::key_build:
        press_arrows_to(page.form().list("cmbbuild"), a.target);
        break;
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
    const varnholt::screen s = page.shown();
    const model::screen e = model.expected();
    compare("Status", page.form().entry("txtaps")->text(), q(model.status.text));
    compare("Height", page.form().entry("txtheight")->text(), q(model.height.text));
    compare("Cut", page.form().list("cmbcuts")->currentIndex(), model.cut_index);
    compare("Build", page.form().list("cmbbuild")->currentIndex(), model.build_index);
    compare("STR", s.str, q(e.outputs[0]));
    compare("KP", s.kp, q(e.outputs[1]));
    compare("SPD", s.spd, q(e.outputs[2]));
    compare("AGL", s.agl, q(e.outputs[3]));
    compare("CHN", s.chn, q(e.outputs[4]));
    compare("CND", s.cnd, q(e.outputs[5]));
    compare("Weight", s.weight, q(e.outputs[6]));
    compare("lbleff", s.eff, q(e.eff));
    compare("lblper", s.per, q(e.per));
    compare("lblscore", s.score, q(e.score));
    compare("Memo1", s.memo, q(e.memo));
    compare("checked", s.checked, q(e.checked));
    compare("errors", page.errors(), q(model.errors()));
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

// The shortest sequence found within 2,000 replays.
std::vector<action> shrink(const std::vector<action>& actions)
{
    int replays = 0;
    return shortest_sequence(
        actions,
        [&](const std::vector<action>& fewer) -> std::optional<std::size_t> {
            ++replays;
            const auto failed = replay(fewer);
            return failed ? std::optional(failed->second) : std::nullopt;
        },
        [&] { return replays < 2000; });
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
        + q(describe(reproducer))));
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
    const std::u16string emoji = u"\U0001F600";
    QTest::addRow("long paste stops at the typing limits")
        << std::vector<action> { { kind::paste_over_all, 0, u"12345678901234567890" },
               { kind::paste_over_all, 1, u"-30000" }, { kind::click, 0, {} } };
    QTest::addRow("a character of two code units cut in half by the limit")
        << std::vector<action> { { kind::paste_over_all, 0, u"12" },
               { kind::paste_at_end, 0, emoji }, { kind::click, 0, {} },
               { kind::backspace_at_end, 0, {} } };
    QTest::addRow("other scripts' digits and signs stop silently")
        << std::vector<action> { { kind::click, 3, {} }, { kind::type_over_all, 0, u"\u0663" },
               { kind::type_over_all, 0, u"\uff15" }, { kind::type_at_start, 1, u"+" },
               { kind::type_over_all, 0, u" " } };
    QTest::addRow("control characters are not typed but are pasted")
        << std::vector<action> { { kind::click, 0, {} }, { kind::type_at_end, 0, u"\t" },
               { kind::paste_over_all, 0, u"\t5" },
               { kind::paste_over_all, 0, std::u16string(1, u'\0') + u"5" } };
    QTest::addRow("every click during a conversion error reports it again")
        << std::vector<action> { { kind::click, 1, {} }, { kind::type_at_end, 0, u"." },
               { kind::click, 12, {} }, { kind::click, 12, {} }, { kind::pick_cut, 0, {} },
               { kind::backspace_at_end, 0, {} } };
    QTest::addRow("flasher, then other KP levels while the entries stop and pass")
        << std::vector<action> { { kind::click, 5, {} }, { kind::click, 11, {} },
               { kind::delete_all, 0, {} }, { kind::click, 12, {} }, { kind::type_at_end, 0, u"7" },
               { kind::click, 0, {} }, { kind::click, 11, {} } };
    QTest::addRow("out-of-range entries, rapid clicks between them")
        << std::vector<action> { { kind::click, 6, {} }, { kind::type_at_start, 0, u"-" },
               { kind::double_click, 9, {} }, { kind::type_over_all, 1, u"9" },
               { kind::type_at_end, 1, u"9" }, { kind::delete_all, 0, {} },
               { kind::type_at_end, 0, u"9" }, { kind::paste_over_all, 1, u"-3" },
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
    // One chosen seed, as the page's and the Win32 window's drivers take it; or seeds 1 to N.
    if (const int chosen = from_environment("VARNHOLT_RANDOM_SEED", 0); chosen > 0) {
        QTest::addRow("seed %d", chosen) << static_cast<std::uint32_t>(chosen);
        return;
    }
    const int seeds = from_environment("VARNHOLT_RANDOM_SEEDS", 4);
    for (int seed = 1; seed <= seeds; ++seed) {
        QTest::addRow("seed %d", seed) << static_cast<std::uint32_t>(seed);
    }
}

void random_actions_test::random_actions_match_the_model()
{
    QFETCH(std::uint32_t, seed);
    const auto wanted = static_cast<std::size_t>(from_environment("VARNHOLT_RANDOM_ACTIONS", 1500));
    const std::vector<action> actions = random_actions(seed, wanted, repertoire {});
    run_and_compare(actions, QStringLiteral("seed %1").arg(seed));
    if (QTest::currentTestFailed()) {
        return;
    }
    qInfo("seed %u: %zu actions matched the model", seed, actions.size());
}

QTEST_MAIN(random_actions_test)
#include "random_actions_test.moc"
