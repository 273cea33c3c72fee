#pragma once

// A person at a window, at random: typed and pasted characters, cuts, deletions, clicks and list
// picks, each with what it does by the rules of window_model. One generator for every window, so
// a seed means the same person everywhere; each window's driver performs the actions its own way.

#include "window_model.h"

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt::model {

enum class kind {
    type_at_end, // click into the entry, End, one character
    type_at_start, // Home, one character
    type_over_all, // select all, one character
    backspace_at_end,
    delete_all, // select all, Delete
    cut_all, // select all, cut
    paste_at_end, // the text put on the clipboard, then pasted
    paste_over_all,
    click, // a radio button, checked or not
    double_click,
    pick_cut, // opens the list and clicks an item
    pick_build,
    key_cut, // arrow keys in the closed list, one item a key
    key_build,
};

struct action {
    kind what = kind::click;
    int target = 0; // entry 0 Status, 1 Height; radio index; list item
    std::u16string text;

    friend bool operator==(const action&, const action&) = default;
};

// What a person can do at a window's controls. The Qt test's key events may carry a control
// character and its clipboard may be empty; a browser's keyboard and clipboard give printable
// text only; X keys give ASCII. A browser's closed list opens a popup no test reaches.
struct repertoire {
    bool control_characters = true;
    bool empty_paste = true;
    bool non_ascii = true;
    bool mouse_picks = true;
};

// The repertoire and the entry rules of a window: "qt", "page" or "win32".
struct window_kind {
    repertoire person;
    entry_rules entries;
};
std::optional<window_kind> window_named(std::string_view name);

// Appends the next action, or two of them for Flasher followed by another KP level.
void add_random_action(std::mt19937& rng, const repertoire& person, std::vector<action>& actions);
std::vector<action> random_actions(std::uint32_t seed, std::size_t count, const repertoire& person);

// The same action by the rules.
void apply(window_model& model, const action& a);

// The list items, as the lists show them.
const std::vector<std::string>& cut_items();
const std::vector<std::string>& build_items();

// "Status: type "5" at the end", with any character outside printable ASCII escaped.
std::string describe(const action& a);
std::string describe(const std::vector<action>& actions); // numbered, one a line

// One action a line, for replaying: "paste_at_end 0 0035002e" (the text's UTF-16 code units in
// hexadecimal, "-" for none).
std::string to_line(const action& a);
std::optional<action> from_line(std::string_view line);
std::string_view kind_name(kind k);

// A JSON string literal of any UTF-16 text, lone surrogates included.
std::string json_string(std::u16string_view text);
std::string json_string(std::string_view utf8);

} // namespace varnholt::model
