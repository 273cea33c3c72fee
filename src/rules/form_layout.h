#pragma once

// The window's controls with their stored settings, in pixels at 96 dpi: one table that every
// toolkit builds its window from, so that all of them show the same window.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace varnholt {

enum class control_kind { label, entry, output, drop_down, memo, group, radio };

// Where a control raises the recalculation: entries and lists on a change, radio buttons when they
// become checked.
enum class raises { nothing, change, click };

// The window's font a control shows its caption in: the window's own, the heading's (larger, bold
// and underlined) or the window's in bold.
enum class font_role { normal, heading, bold };

struct rgb {
    std::uint8_t red, green, blue;
};

struct control_layout {
    std::string_view name;
    control_kind kind;
    std::string_view parent; // empty: the window's client area
    int left, top, width, height;
    std::string_view caption; // or the stored text
    font_role font = font_role::normal;
    std::string_view label {}; // the label that names it to a screen reader; empty: none
    std::string_view description {}; // what a screen reader adds after the name; empty: nothing
    int max_length = 0; // typing limit of an entry; 0 none
    bool checked = false;
    int tab_index = -1; // place in its parent's tab order; -1 none
    bool tab_stop = false;
    raises event = raises::nothing;
};

inline constexpr int client_width = 360;
inline constexpr int client_height = 509;
inline constexpr int window_left = 269; // outer top-left corner on the screen
inline constexpr int window_top = 115;

inline constexpr rgb window_colour { 0, 128, 64 };
inline constexpr rgb caption_colour { 128, 255, 128 };
inline constexpr rgb entry_text_colour { 0, 128, 0 };
inline constexpr rgb memo_text_colour { 0, 0, 0 };

inline constexpr std::string_view font_family = "MS Sans Serif";
inline constexpr int font_pixels = 11;
inline constexpr int heading_font_pixels = 13;

inline constexpr int visible_list_items = 8;

// The memo's stored text: six lines, each but the last ending in a blank.
inline constexpr std::array<std::string_view, 6> stored_memo_lines {
    "These descriptions are only small, and ",
    "to get a general idea of the fighter ",
    "type. By no means does that imply ",
    "others can't be created. For more ",
    "detailed information about fighters ",
    "read the help file on my webpage.",
};

// Every control of the window, parents before their children, in creation order.
std::span<const control_layout> form_layout();

// The control of that name; there is always one for the names above.
const control_layout& layout_of(std::string_view name);

// The control of that name, or none for a name that is not one of the window's.
const control_layout* find_layout(std::string_view name);

// The parent's children that have a place in its tab order (parent "": the window's own), in that
// order.
std::vector<const control_layout*> tab_children(std::string_view parent);

// Every control: those with a place in the tab order in that order, each group box right after
// its buttons and before what lies in it without a tab place, then the window's own controls
// without one. Where siblings stand in one order for Tab and for stacking, the order to create
// them in: the buttons lie above their box, and the box above what it covers.
std::span<const control_layout* const> sibling_order();

// Every control with a place in the tab order, in that order (the table's tab_index within each
// parent), with each group's buttons standing in the group's place.
std::span<const control_layout* const> tab_order();

// The tab order's entries, lists and radio buttons: what Tab visits from Status when every button
// is a tab stop.
std::span<const std::string_view> tab_chain();

} // namespace varnholt
