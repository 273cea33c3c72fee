// varnholt.exe under wine, driven by real clicks and key presses and read through the Windows API.

#include "cli_fighter.h"
#include "varnholt_window.h"
#include "version.h"

#include <array>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace win32_test {
namespace {

struct paths {
    std::string program; // varnholt.exe
    std::string probe; // win32_probe.exe
    std::string prefix; // the private wine prefix
};

paths given;

const std::string stored_memo = "These descriptions are only small, and \r\n"
                                "to get a general idea of the fighter \r\n"
                                "type. By no means does that imply \r\n"
                                "others can't be created. For more \r\n"
                                "detailed information about fighters \r\n"
                                "read the help file on my webpage.";

const std::array<std::string, 7> outputs { "txtstr", "txtkp", "txtspd", "txtagl", "txtchn",
    "txtcnd", "txtwgt" };

// Everything a recalculation writes.
std::map<std::string, std::string> results(const window_state& s)
{
    std::map<std::string, std::string> shown;
    for (const std::string& name : outputs) {
        shown[name] = s.text(name);
    }
    for (const char* name : { "lbleff", "lblper", "lblscore", "Memo1" }) {
        shown[name] = s.text(name);
    }
    return shown;
}

class win32_window : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        desktop = std::make_unique<wine_desktop>(given.prefix, given.probe);
    }
    static void TearDownTestSuite() { desktop.reset(); }

    void SetUp() override { window.emplace(*desktop, given.program); }

    void TearDown() override
    {
        // Closing the window ends the program with exit code 0.
        EXPECT_EQ(window->close(), 0);
        window.reset();
    }

    static std::unique_ptr<wine_desktop> desktop;
    std::optional<varnholt_window> window;
};

std::unique_ptr<wine_desktop> win32_window::desktop;

TEST_F(win32_window, opens_with_its_stored_settings_and_calculates_nothing)
{
    const window_state s = window->state();
    EXPECT_EQ(s.value("window.caption"), "Varnholt v" VARNHOLT_VERSION);
    const screen_rect outer = s.rect("window.rect");
    const screen_rect client = s.rect("window.client");
    EXPECT_EQ(outer.x, 269);
    EXPECT_EQ(outer.y, 115);
    EXPECT_EQ(client.width, 360);
    EXPECT_EQ(client.height, 509);
    EXPECT_EQ(s.value("window.minimize_box"), "1");
    EXPECT_EQ(s.value("window.maximize_box"), "0");
    EXPECT_EQ(s.value("window.sizing_border"), "0");
    EXPECT_EQ(s.value("window.icon"), "1");

    EXPECT_EQ(s.text("txtaps"), "0");
    EXPECT_EQ(s.text("txtheight"), "0");
    EXPECT_EQ(s.text("cmbcuts"), "low");
    EXPECT_EQ(s.index("cmbcuts"), 0);
    EXPECT_EQ(s.text("cmbbuild"), "normal");
    EXPECT_EQ(s.index("cmbbuild"), 3);
    for (const char* button :
        { "slugger", "clincher", "ropist", "dancer", "sissy", "flasher", "balanced", "bias1",
            "bias2", "bias3", "kp2", "kp3", "chn1", "chn3", "cnd1", "cnd3" }) {
        EXPECT_FALSE(s.checked(button)) << button;
    }
    for (const char* button : { "bias4", "kp1", "chn2", "cnd2" }) {
        EXPECT_TRUE(s.checked(button)) << button;
    }
    for (const std::string& name : outputs) {
        EXPECT_EQ(s.text(name), "") << name;
    }
    EXPECT_EQ(s.text("lbleff"), "Damage Efficiency (Stun/End):");
    EXPECT_EQ(s.text("lblper"), "Damage Efficiency% (End):");
    EXPECT_EQ(s.text("lblscore"), "Scoring Rating:");
    EXPECT_EQ(s.text("Memo1"), stored_memo);

    // The Status entry has the focus, its text selected.
    EXPECT_EQ(s.focus(), "txtaps");
    EXPECT_EQ(s.value("txtaps.selection"), "0,1");

    // A few controls where the layout puts them; a group's buttons count from its corner.
    EXPECT_EQ(s.value("txtaps.rect"), "272,208,33,21");
    EXPECT_EQ(s.value("cmbbuild.rect"), "232,176,73,21");
    EXPECT_EQ(s.value("Memo1.rect"), "136,344,209,153");
    EXPECT_EQ(s.value("kp3.rect"), "24,312,81,17");
    // Labels fit their captions; in "MS Sans Serif" these are the stored widths.
    EXPECT_EQ(s.value("lbleff.rect"), "136,275,147,13");
    EXPECT_EQ(s.value("lblscore.rect"), "136,307,73,13");
    EXPECT_EQ(s.value("Label15.rect"), "136,331,53,13");
    EXPECT_EQ(s.value("cnd1.rect"), "24,440,73,17");
}

TEST_F(win32_window, clicking_the_checked_button_recalculates_nothing_and_another_one_does)
{
    window->click("bias4");
    EXPECT_EQ(window->state().text("Memo1"), stored_memo);

    // The first recalculation, with no template checked.
    window->click("bias1");
    const window_state s = window->state();
    EXPECT_TRUE(s.checked("bias1"));
    EXPECT_FALSE(s.checked("bias4"));
    EXPECT_EQ(s.text("Memo1"), "Please select a fighter type!");
    EXPECT_EQ(s.text("txtstr"), "");
}

// One fighter as the window is given it; the native tool gets the same choices.
struct fighter_case {
    const char* name;
    const char* status;
    const char* height;
    int cut;
    int build;
    const char* template_button;
    const char* bias_button;
    const char* kp_button;
    const char* chn_button;
    const char* cnd_button;
};

std::vector<std::string> cli_options(const fighter_case& f)
{
    static const std::map<std::string, std::string> spelling { { "bias1", "str" },
        { "bias2", "spd" }, { "bias3", "agl" }, { "bias4", "none" }, { "kp1", "none" },
        { "kp2", "little" }, { "kp3", "lot" }, { "chn1", "low" }, { "chn2", "average" },
        { "chn3", "high" }, { "cnd1", "low" }, { "cnd2", "average" }, { "cnd3", "high" } };
    static const char* const cuts[] = { "low", "normal", "high" };
    static const char* const builds[] = { "very-light", "light", "little-light", "normal",
        "little-heavy", "heavy", "very-heavy" };
    return { std::string("--status=") + f.status, std::string("--height=") + f.height,
        std::string("--cut=") + cuts[f.cut], std::string("--build=") + builds[f.build],
        std::string("--template=") + f.template_button, "--bias=" + spelling.at(f.bias_button),
        "--kp=" + spelling.at(f.kp_button), "--chn=" + spelling.at(f.chn_button),
        "--cnd=" + spelling.at(f.cnd_button) };
}

void expect_as_the_tool_computes(const window_state& s, const fighter_case& f)
{
    const auto cli = cli_fighter(cli_options(f));
    EXPECT_EQ(s.text("txtstr"), cli.at("STR"));
    EXPECT_EQ(s.text("txtkp"), cli.at("KP"));
    EXPECT_EQ(s.text("txtspd"), cli.at("SPD"));
    EXPECT_EQ(s.text("txtagl"), cli.at("AGL"));
    EXPECT_EQ(s.text("txtchn"), cli.at("CHN"));
    EXPECT_EQ(s.text("txtcnd"), cli.at("CND"));
    // Shown whole, three digits and all, though the box's typing limit is 2.
    EXPECT_EQ(s.text("txtwgt"), cli.at("weight"));
    EXPECT_EQ(s.text("lbleff"), cli.at("efficiency_caption"));
    EXPECT_EQ(s.text("lblper"), cli.at("percent_caption"));
    EXPECT_EQ(s.text("lblscore"), cli.at("scoring_caption"));
    EXPECT_EQ(s.text("Memo1"), cli.at("description"));
}

// One after another in the same window, as a player compares fighters.
TEST_F(win32_window, shows_each_fighter_as_the_native_tool_computes_it)
{
    // clang-format off
    const fighter_case fighters[] = {
        // name                    status height cut build template    bias     kp     chn     cnd
        { "slugger of the README", "15",  "5",   1,  3,    "slugger",  "bias4", "kp3", "chn2", "cnd2" },
        { "tallest ropist, 999",   "999", "25",  2,  6,    "ropist",   "bias1", "kp2", "chn1", "cnd3" },
        { "shortest sissy",        "0",   "-2",  0,  0,    "sissy",    "bias2", "kp1", "chn3", "cnd1" },
        { "balanced, agility",     "28",  "12",  1,  5,    "balanced", "bias3", "kp2", "chn3", "cnd3" },
        { "dancer, Status 007",    "007", "3",   2,  1,    "dancer",   "bias1", "kp3", "chn1", "cnd2" },
        { "clincher, Status -0",   "-0",  "0",   0,  2,    "clincher", "bias4", "kp1", "chn2", "cnd1" },
    };
    // clang-format on
    const int stored_caption_width = window->state().rect("lbleff.rect").width;
    for (const fighter_case& f : fighters) {
        SCOPED_TRACE(f.name);
        window->pick("cmbcuts", f.cut);
        window->pick("cmbbuild", f.build);
        for (const char* button :
            { f.template_button, f.bias_button, f.kp_button, f.chn_button, f.cnd_button }) {
            window->click(button);
        }
        window->enter("txtheight", f.height);
        window->enter("txtaps", f.status);
        const window_state s = window->state();
        expect_as_the_tool_computes(s, f);
        // The longer caption widened its label.
        EXPECT_GT(s.rect("lbleff.rect").width, stored_caption_width);
    }
}

TEST_F(win32_window, flasher_keeps_a_lot_of_kp_checked)
{
    const fighter_case flasher { "flasher", "0", "0", 0, 3, "flasher", "bias4", "kp3", "chn2",
        "cnd2" };
    window->click("flasher");
    window_state s = window->state();
    EXPECT_TRUE(s.checked("kp3"));
    EXPECT_FALSE(s.checked("kp1"));
    // Checked by the program, "A lot" became a tab stop and "None" stopped being one.
    EXPECT_TRUE(s.tab_stop("kp3"));
    EXPECT_FALSE(s.tab_stop("kp1"));
    expect_as_the_tool_computes(s, flasher);

    for (const char* other : { "kp1", "kp2" }) {
        SCOPED_TRACE(other);
        window->click(other);
        s = window->state();
        EXPECT_TRUE(s.checked("kp3"));
        EXPECT_FALSE(s.checked(other));
        expect_as_the_tool_computes(s, flasher);
    }
}

// Both entries back to "0", which a Slugger admits: the results of a complete recalculation.
void start_from_a_slugger(varnholt_window& window)
{
    window.click("slugger");
    window.enter("txtaps", "0");
    window.enter("txtheight", "0");
}

// Types all of an entry's text but its last key; the state before that key.
window_state enter_all_but_last(
    varnholt_window& window, const std::string& entry, std::string_view text)
{
    window.enter(entry, text.substr(0, text.size() - 1));
    return window.state();
}

TEST_F(win32_window, refusals_put_only_their_message_in_the_memo_and_keep_the_results)
{
    struct refusal {
        const char* status;
        const char* height;
        const char* message;
    };
    const refusal refusals[] = {
        { "-1", "0", "Not enough APs" },
        { "-1", "30", "Not enough APs" }, // Status is checked first
        { "0", "26", "Too Tall" },
        { "0", "-3", "Too Short" },
    };
    for (const refusal& r : refusals) {
        SCOPED_TRACE(std::string(r.status) + " / " + r.height);
        start_from_a_slugger(*window);
        window->enter("txtaps", r.status);
        // Up to its last key, the height may still be one that admits a fighter.
        const window_state before = enter_all_but_last(*window, "txtheight", r.height);
        window->type(std::string_view(r.height).substr(std::string_view(r.height).size() - 1));
        const window_state s = window->wait_until(
            [&r](const window_state& w) { return w.text("txtheight") == r.height; },
            "the height shows");
        EXPECT_EQ(s.text("Memo1"), r.message);
        for (const std::string& name : outputs) {
            EXPECT_EQ(s.text(name), before.text(name)) << name;
        }
        EXPECT_EQ(s.text("lblscore"), before.text("lblscore"));
    }
}

TEST_F(win32_window, conversion_errors_show_the_error_box_change_nothing_and_the_program_goes_on)
{
    struct conversion {
        const char* entry; // typed last, its last key raising the error
        const char* text;
        const char* message;
    };
    const conversion conversions[] = {
        { "txtaps", "5.", "'5.' is not a valid integer value." },
        { "txtheight", "1.", "'1.' is not a valid integer value." },
    };
    for (const conversion& c : conversions) {
        SCOPED_TRACE(c.text);
        start_from_a_slugger(*window);
        window->enter("txtaps", "5");
        const std::string text = c.text;
        const window_state before = enter_all_but_last(*window, c.entry, text);
        window->type(text.substr(text.size() - 1));

        const window_state box = window->wait_until(
            [](const window_state& s) { return s.error_box_open(); }, "the error box opens");
        EXPECT_EQ(box.value("error.caption"), "Varnholt v" VARNHOLT_VERSION);
        EXPECT_EQ(box.value("error.text"), c.message);
        EXPECT_EQ(box.value("error.buttons"), "OK");
        EXPECT_EQ(box.value("error.owner_enabled"), "0"); // modal
        EXPECT_EQ(results(box), results(before));

        window->click_at(box.rect("error.ok"));
        window->wait_until(
            [](const window_state& s) { return !s.error_box_open(); }, "the error box closes");
        // The program goes on: the entry is corrected and the next click recalculates.
        window->press("BackSpace");
        window->click("clincher");
        EXPECT_EQ(window->state().text("Memo1").rfind("CLINCHER", 0), 0u);
    }
}

TEST_F(win32_window, entries_that_are_no_numbers_yet_change_nothing)
{
    struct silent {
        const char* entry;
        const char* text; // its last key must change nothing
    };
    const silent entries[] = {
        { "txtaps", "" },
        { "txtaps", "-" },
        { "txtaps", "." },
        { "txtaps", "1-" },
        { "txtaps", " 5" },
        { "txtaps", "+5" },
        { "txtheight", "a" },
        { "txtheight", "" },
    };
    window->click("slugger");
    for (const silent& c : entries) {
        const std::string entry = c.entry;
        const std::string text = c.text;
        SCOPED_TRACE(entry + " \"" + text + "\"");
        window->enter(entry, "0"); // both entries "0": a complete Slugger
        window_state before;
        if (text.empty()) {
            window->click(entry);
            before = window->state();
            window->press("End BackSpace");
        } else {
            before = enter_all_but_last(*window, entry, text);
            window->type(text.substr(text.size() - 1));
        }
        const window_state after
            = window->wait_until([&](const window_state& s) { return s.text(entry) == text; },
                entry + " shows the text");
        EXPECT_FALSE(after.error_box_open());
        EXPECT_EQ(results(after), results(before));
    }

    // With the height empty, a Status that is no integer stops before its conversion.
    window->enter("txtheight", "");
    window->enter("txtaps", "5.");
    EXPECT_FALSE(window->state().error_box_open());
}

TEST_F(win32_window, typing_stops_at_the_limit_and_outputs_take_no_typing)
{
    window->click("txtaps");
    window->press("End BackSpace");
    window->type("1234");
    // Tab is handled after every key before it: once the focus has moved, all were.
    window->press("Tab");
    window_state s
        = window->wait_until([](const window_state& w) { return w.focus() == "txtheight"; }, "Tab");
    EXPECT_EQ(s.text("txtaps"), "123");
    // Tabbing in selected the whole height, so typing replaces it.
    EXPECT_EQ(s.value("txtheight.selection"), "0,1");
    window->type("123");
    window->press("Tab");
    s = window->wait_until([](const window_state& w) { return w.focus() == "cmbcuts"; }, "Tab");
    EXPECT_EQ(s.text("txtheight"), "12");

    // Output boxes and the memo take the focus from a click but no typing; Tab leaves them for
    // the next tab stop.
    for (const char* output : { "txtstr", "Memo1" }) {
        const std::string name = output;
        const std::string before = window->state().text(name);
        window->click(name);
        window->type("9");
        window->press("Tab");
        s = window->wait_until([&name](const window_state& w) { return w.focus() != name; }, "Tab");
        EXPECT_EQ(s.text(name), before) << name;
        EXPECT_EQ(s.focus(), "clincher") << name;
    }
}

// Presses Tab (or Shift+Tab) once for each expected control, which must take the focus in turn.
void expect_tab_walk(
    varnholt_window& window, const std::vector<std::string>& expected, const char* key = "Tab")
{
    std::string from = window.state().focus();
    for (const std::string& next : expected) {
        window.press(key);
        const window_state s
            = window.wait_until([&from](const window_state& w) { return w.focus() != from; },
                "the focus leaves " + from);
        ASSERT_EQ(s.focus(), next) << "after " << from;
        from = next;
    }
}

TEST_F(win32_window, tab_visits_the_entries_lists_and_the_buttons_that_are_tab_stops)
{
    expect_tab_walk(*window,
        { "txtheight", "cmbcuts", "cmbbuild", "clincher", "ropist", "dancer", "sissy", "flasher",
            "bias2", "bias3", "bias4", "kp1", "kp2", "kp3", "chn2", "chn3", "cnd2", "cnd3",
            "txtaps" });
    // Visiting a button does not check it.
    EXPECT_EQ(window->state().text("Memo1"), stored_memo);
    expect_tab_walk(*window, { "cnd3", "cnd2" }, "shift+Tab");

    // A checked button becomes a tab stop and the one it unchecks stops being one; the others
    // keep their own.
    window->click("slugger");
    window->click("kp2");
    window->click("chn1");
    window->click("txtaps");
    expect_tab_walk(*window,
        { "txtheight", "cmbcuts", "cmbbuild", "slugger", "clincher", "ropist", "dancer", "sissy",
            "flasher", "bias2", "bias3", "bias4", "kp2", "kp3", "chn1", "chn3", "cnd2", "cnd3",
            "txtaps" });
}

} // namespace
} // namespace win32_test

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::signal(SIGPIPE, SIG_IGN); // a probe that died is an error to report, not a silent end
    if (argc != 4) {
        std::fprintf(
            stderr, "usage: %s [gtest options] VARNHOLT_EXE PROBE_EXE WINE_PREFIX\n", argv[0]);
        return 2;
    }
    win32_test::given = { argv[1], argv[2], argv[3] };
    return RUN_ALL_TESTS();
}
