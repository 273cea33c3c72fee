// varnholt.exe under wine, driven by real clicks and key presses and read through the Windows API:
// the behaviour cases every window passes alike (tests/cases), and what only this window shows.

#include "case_file.h"
#include "form_layout.h"
#include "test_paths.h"
#include "varnholt_window.h"
#include "version.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <thread>

namespace varnholt::cases {

void PrintTo(const behaviour_case& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace varnholt::cases

namespace win32_test {
namespace {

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

// The stored texts and defaults are tests/cases/opening.tsv; here the frame.
TEST_F(win32_window, opens_with_its_stored_frame)
{
    const window_state s = window->state();
    EXPECT_EQ(s.value("window.caption"), "Varnholt v" VARNHOLT_VERSION);
    const screen_rect outer = s.rect("window.rect");
    const screen_rect client = s.rect("window.client");
    EXPECT_EQ(outer.x, varnholt::window_left);
    EXPECT_EQ(outer.y, varnholt::window_top);
    EXPECT_EQ(client.width, varnholt::client_width);
    EXPECT_EQ(client.height, varnholt::client_height);
    EXPECT_EQ(s.value("window.minimize_box"), "1");
    EXPECT_EQ(s.value("window.maximize_box"), "0");
    EXPECT_EQ(s.value("window.sizing_border"), "0");
    // The Status entry has the focus, its text selected.
    EXPECT_EQ(s.value("txtaps.selection"), "0,1");
    // Where the controls stand and that their captions show whole: scaled_window_test.cpp, by
    // clicks at their stored places and by the ink of each caption.

    // What Explorer shows in the file's properties.
    const window_state file = desktop->ask("file");
    EXPECT_EQ(file.value("window.icon"), "1");
    EXPECT_EQ(file.value("file.ProductName"), "Varnholt");
    EXPECT_EQ(file.value("file.ProductVersion"), VARNHOLT_VERSION);
    EXPECT_EQ(file.value("file.FileVersion"), VARNHOLT_VERSION);
    EXPECT_EQ(file.value("file.version_numbers"), VARNHOLT_VERSION ".0");
    EXPECT_EQ(file.value("file.OriginalFilename"), "varnholt.exe");
    EXPECT_NE(file.value("file.FileDescription"), "");
    EXPECT_TRUE(file.value("file.LegalCopyright").starts_with("Copyright"))
        << file.value("file.LegalCopyright");
}

TEST_F(win32_window, a_longer_caption_widens_its_label)
{
    const int stored_width = window->state().rect("lbleff.rect").width;
    window->click("slugger");
    EXPECT_GT(window->state().rect("lbleff.rect").width, stored_width);
}

TEST_F(win32_window, the_error_box_is_modal_with_the_title_and_ok)
{
    window->enter("txtaps", "5");
    window->type(".");
    const window_state box = window->wait_until(
        [](const window_state& s) { return s.error_box_open(); }, "the error box opens");
    EXPECT_EQ(box.value("error.caption"), "Varnholt v" VARNHOLT_VERSION);
    EXPECT_EQ(box.value("error.buttons"), "OK");
    EXPECT_EQ(box.value("error.owner_enabled"), "0"); // modal
    window->click_at(box.rect("error.ok"));
    window->wait_until(
        [](const window_state& s) { return !s.error_box_open(); }, "the error box closes");
}

// The entries' typing limits are tests/cases/entries.tsv.
TEST_F(win32_window, tabbing_in_selects_an_entry_and_outputs_take_no_typing)
{
    window->press("Tab");
    window_state s
        = window->wait_until([](const window_state& w) { return w.focus() == "txtheight"; }, "Tab");
    // Tabbing in selected the whole height, so typing replaces it.
    EXPECT_EQ(s.value("txtheight.selection"), "0,1");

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

// --- The behaviour cases -------------------------------------------------------------------

const std::vector<varnholt::cases::behaviour_case>& all_cases()
{
    static const auto read = varnholt::cases::read_cases(VARNHOLT_CASES_DIR);
    return read;
}

// What a field shows, with this window's line breaks as the cases write them.
std::string field(const window_state& s, const std::string& name)
{
    if (name == "checked") {
        std::string names;
        for (const varnholt::control_layout& c : varnholt::form_layout()) {
            if (c.kind == varnholt::control_kind::radio && s.checked(c.name)) {
                names += names.empty() ? "" : " ";
                names += c.name;
            }
        }
        return names;
    }
    if (name == "focus") {
        return s.focus();
    }
    std::string text = s.text(name);
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.erase(at, 1);
    }
    return text;
}

std::map<std::string, std::string> results(const window_state& s)
{
    std::map<std::string, std::string> shown;
    for (const std::string& name : varnholt::cases::result_fields()) {
        shown[name] = field(s, name);
    }
    return shown;
}

// The X name of a key of the cases.
std::string x_key(const std::string& key)
{
    return key == "Shift+Tab" ? "shift+Tab" : key;
}

class win32_cases : public win32_window,
                    public testing::WithParamInterface<varnholt::cases::behaviour_case> {
protected:
    // ASCII as it comes; any other character alone, again if it did not arrive: the key xdotool
    // maps for it at that moment can reach wine only after its first press.
    void type_characters(const std::string& entry, const std::string& text)
    {
        for (std::size_t from = 0; from < text.size();) {
            std::size_t to = from + 1;
            if (static_cast<unsigned char>(text[from]) < 0x80) {
                while (to < text.size() && static_cast<unsigned char>(text[to]) < 0x80) {
                    ++to;
                }
                window->type(text.substr(from, to - from));
            } else {
                while (to < text.size() && (static_cast<unsigned char>(text[to]) & 0xC0) == 0x80) {
                    ++to;
                }
                type_until_shown(entry, text.substr(from, to - from));
            }
            from = to;
        }
    }

    void type_until_shown(const std::string& entry, const std::string& character)
    {
        const std::string before = window->read(entry + ".text").text(entry);
        for (int attempt = 0; attempt < 3; ++attempt) {
            window->type(character);
            // A press that arrives at all shows within this; one lost is typed again.
            const auto end = std::chrono::steady_clock::now() + waits::settle;
            while (std::chrono::steady_clock::now() < end) {
                if (window->read(entry + ".text").text(entry) != before) {
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
    }

    // Types into the entry that has the focus; waits until it shows what the case expects of it, or
    // else the typed text.
    void type_into(const varnholt::cases::step& step, const std::string& text)
    {
        const std::string& entry = step.arguments[0];
        const auto shown = step.shown.find(entry);
        const std::string wanted = shown != step.shown.end() ? shown->second : text;
        if (step.arguments.size() > 1) {
            type_characters(entry, step.arguments[1]);
        }
        window->wait_until([&](const window_state& s) { return s.text(entry) == wanted; },
            entry + " shows \"" + wanted + "\"");
    }

    void perform(const varnholt::cases::step& step)
    {
        const std::vector<std::string>& a = step.arguments;
        if (step.action == "type") {
            window->clear(a[0]);
            type_into(step, a.size() > 1 ? a[1] : "");
        } else if (step.action == "append") {
            window->click(a[0]);
            const std::string before = window->read(a[0] + ".text").text(a[0]);
            window->press("End");
            type_into(step, before + a[1]);
        } else if (step.action == "click") {
            window->click(a[0]);
        } else if (step.action == "pick") {
            pick(a[0], a[1]);
        } else if (step.action == "press") {
            press(a[0]);
        } else if (step.action == "walk") {
            for (std::size_t from = 0, to = 0; from <= a[1].size(); from = to + 1) {
                to = std::min(a[1].find(' ', from), a[1].size());
                const std::string next = a[1].substr(from, to - from);
                ASSERT_EQ(press(a[0]).focus(), next) << a[0];
            }
        }
    }

    // Presses the key; the state once it was handled.
    window_state press(const std::string& key)
    {
        const std::string focus = window->read("focus").focus();
        const std::string keys = "focus popups " + focus + ".text";
        const std::string text = window->read(keys).text(focus);
        window->press(x_key(key));
        window->wait_until(
            [&](const window_state& s) {
                return s.focus() != focus || s.text(focus) != text || s.error_box_open();
            },
            key + " is handled", keys);
        return window->state();
    }

    void pick(const std::string& list, const std::string& item)
    {
        const window_state s = desktop->ask("items");
        for (int i = 0; s.has(list + ".item" + std::to_string(i)); ++i) {
            if (s.value(list + ".item" + std::to_string(i)) == item) {
                window->pick(list, i);
                return;
            }
        }
        ADD_FAILURE() << "no item \"" << item << "\" in " << list;
    }

    // The error box the step expects, closed with OK; or none.
    void expect_error(const varnholt::cases::step& step)
    {
        if (!step.error) {
            const window_state s = window->read("popups");
            EXPECT_FALSE(s.error_box_open()) << s.value("error.text");
            return;
        }
        const window_state box
            = window->wait_until([](const window_state& s) { return s.error_box_open(); },
                "the error box opens", "popups");
        EXPECT_EQ(box.value("error.text"), *step.error);
        window->click_at(box.rect("error.ok"));
        window->wait_until([](const window_state& s) { return !s.error_box_open(); },
            "the error box closes", "popups");
        window->wait_until_only_the_form_is_on_screen();
    }
};

TEST_P(win32_cases, behaves_as_the_case_says)
{
    for (const varnholt::cases::step& step : GetParam().steps) {
        SCOPED_TRACE("line " + std::to_string(step.line) + " (" + step.action + ")");
        std::map<std::string, std::string> before;
        if (step.unchanged) {
            before = results(window->state());
        }
        perform(step);
        if (HasFatalFailure()) {
            return;
        }
        expect_error(step);
        const window_state s = window->state();
        for (const auto& [name, text] : step.shown) {
            EXPECT_EQ(field(s, name), text) << name;
        }
        if (step.unchanged) {
            std::map<std::string, std::string> now = results(s);
            for (const auto& [name, text] : step.shown) {
                if (before.contains(name)) {
                    now[name] = before[name];
                }
            }
            EXPECT_EQ(now, before);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(tests_cases, win32_cases, testing::ValuesIn(all_cases()),
    [](const testing::TestParamInfo<varnholt::cases::behaviour_case>& param_info) {
        std::string name = param_info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
        return name + "_" + std::to_string(param_info.index);
    });

} // namespace
} // namespace win32_test
