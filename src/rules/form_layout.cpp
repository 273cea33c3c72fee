/*
 * Holds the window's control table and derives from it the orders in which its controls are
 * created and visited. The orders build on one another: tab_children sorts one parent's rows,
 * sibling_order strings those lists together with the untabbed controls, tab_order drops labels
 * and group boxes, and tab_chain keeps the names of what raises an event. Spans, pointers and
 * references handed out refer to storage that lives as long as the program. Radio rows must follow
 * the radio enumeration, since radio_names matches them to it by position.
 */
#include "form_layout.h"

#include "radio_choices.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnholt {
namespace {

using k = control_kind;
using e = raises;
using f = font_role;

// clang-format off
constexpr control_layout controls[] = {
    // name        kind          parent    left top  w    h    caption / text    font       label      description  max checked tab stop   event
    { "Label22",   k::label,     "",       224, 16,  51,  16,  "STATS",          f::heading },
    { "Label9",    k::label,     "",       176, 43,  22,  13,  "STR" },
    { "txtstr",    k::output,    "",       200, 40,  33,  21,  "",               f::normal, "Label9",  "Strength",  2, false, 4,  false },
    { "Label10",   k::label,     "",       248, 43,  14,  13,  "KP" },
    { "txtkp",     k::output,    "",       272, 40,  33,  21,  "",               f::normal, "Label10", "",          2, false, 5,  false },
    { "Label11",   k::label,     "",       176, 67,  22,  13,  "SPD" },
    { "txtspd",    k::output,    "",       200, 64,  33,  21,  "",               f::normal, "Label11", "Speed",     2, false, 16, false },
    { "Label12",   k::label,     "",       248, 67,  21,  13,  "AGL" },
    { "txtagl",    k::output,    "",       272, 64,  33,  21,  "",               f::normal, "Label12", "Agility",   2, false, 6,  false },
    { "Label13",   k::label,     "",       176, 91,  23,  13,  "CHN" },
    { "txtchn",    k::output,    "",       200, 88,  33,  21,  "",               f::normal, "Label13", "",          2, false, 7,  false },
    { "Label14",   k::label,     "",       248, 91,  23,  13,  "CND" },
    { "txtcnd",    k::output,    "",       272, 88,  33,  21,  "",               f::normal, "Label14", "",          2, false, 8,  false },
    { "Label6",    k::label,     "",       232, 123, 31,  13,  "Height" },
    { "txtheight", k::entry,     "",       272, 120, 33,  21,  "0",              f::normal, "Label6",  "-2 to 25",  2, false, 1,  true,  e::change },
    { "Label5",    k::label,     "",       200, 155, 16,  13,  "Cut" },
    { "cmbcuts",   k::drop_down, "",       232, 152, 73,  21,  "",               f::normal, "Label5",  "",          0, false, 2,  true,  e::change },
    { "Label8",    k::label,     "",       192, 179, 23,  13,  "Build" },
    { "cmbbuild",  k::drop_down, "",       232, 176, 73,  21,  "",               f::normal, "Label8",  "",          0, false, 3,  true,  e::change },
    { "Label7",    k::label,     "",       200, 211, 30,  13,  "Status" },
    { "txtaps",    k::entry,     "",       272, 208, 33,  21,  "0",              f::normal, "Label7",  "0 or more", 3, false, 0,  true,  e::change },
    { "Label16",   k::label,     "",       200, 243, 34,  13,  "Weight" },
    { "txtwgt",    k::output,    "",       272, 240, 33,  21,  "",               f::normal, "Label16", "",          2, false, 9,  false },
    { "lbleff",    k::label,     "",       136, 275, 147, 13,  "Damage Efficiency (Stun/End):" },
    { "lblper",    k::label,     "",       136, 291, 128, 13,  "Damage Efficiency% (End):" },
    { "lblscore",  k::label,     "",       136, 307, 73,  13,  "Scoring Rating:" },
    { "Label15",   k::label,     "",       136, 331, 53,  13,  "Description" },
    { "Memo1",     k::memo,      "",       136, 344, 209, 153, "",               f::normal, "Label15", "",          0, false, 10, false },
    { "gbtemp",    k::group,     "",       16,  8,   105, 137, "Templates",      f::normal, "",        "",          0, false, 11, false },
    { "slugger",   k::radio,     "gbtemp", 8,   16,  89,  17,  button_caption(radio::slugger),  f::normal, "",        "",          0, false, 0,  false, e::click },
    { "clincher",  k::radio,     "gbtemp", 8,   32,  89,  17,  button_caption(radio::clincher), f::normal, "",        "",          0, false, 1,  true,  e::click },
    { "ropist",    k::radio,     "gbtemp", 8,   48,  81,  17,  button_caption(radio::ropist),   f::normal, "",        "",          0, false, 2,  true,  e::click },
    { "dancer",    k::radio,     "gbtemp", 8,   64,  73,  17,  button_caption(radio::dancer),   f::normal, "",        "",          0, false, 3,  true,  e::click },
    { "sissy",     k::radio,     "gbtemp", 8,   80,  57,  17,  button_caption(radio::sissy),    f::normal, "",        "",          0, false, 4,  true,  e::click },
    { "flasher",   k::radio,     "gbtemp", 8,   96,  65,  17,  button_caption(radio::flasher),  f::normal, "",        "",          0, false, 5,  true,  e::click },
    { "balanced",  k::radio,     "gbtemp", 8,   112, 81,  17,  button_caption(radio::balanced), f::normal, "",        "",          0, false, 6,  false, e::click },
    { "gbbias",    k::group,     "",       16,  168, 105, 89,  "Stat Bias",      f::normal, "",        "",          0, false, 12, false },
    { "bias1",     k::radio,     "gbbias", 8,   16,  89,  17,  button_caption(radio::bias1),    f::normal, "",        "",          0, false, 0,  false, e::click },
    { "bias2",     k::radio,     "gbbias", 8,   32,  89,  17,  button_caption(radio::bias2),    f::normal, "",        "",          0, false, 1,  true,  e::click },
    { "bias3",     k::radio,     "gbbias", 8,   48,  81,  17,  button_caption(radio::bias3),    f::normal, "",        "",          0, false, 2,  true,  e::click },
    { "bias4",     k::radio,     "gbbias", 8,   64,  81,  17,  button_caption(radio::bias4),    f::normal, "",        "",          0, true,  3,  true,  e::click },
    { "gbkp",      k::group,     "",       16,  264, 105, 73,  "KP",             f::normal, "",        "",          0, false, 13, false },
    { "Label19",   k::label,     "gbkp",   32,  44,  17,  13,  "KP",             f::bold },
    { "kp1",       k::radio,     "gbkp",   8,   16,  65,  17,  button_caption(radio::kp1),      f::normal, "",        "",          0, true,  0,  true,  e::click },
    { "kp2",       k::radio,     "gbkp",   8,   32,  65,  17,  button_caption(radio::kp2),      f::normal, "",        "",          0, false, 1,  true,  e::click },
    { "kp3",       k::radio,     "gbkp",   8,   48,  81,  17,  button_caption(radio::kp3),      f::normal, "",        "",          0, false, 2,  true,  e::click },
    { "gbchn",     k::group,     "",       16,  344, 105, 73,  "CHN",            f::normal, "",        "",          0, false, 14, false },
    { "chn1",      k::radio,     "gbchn",  8,   16,  57,  17,  button_caption(radio::chn1),     f::normal, "",        "",          0, false, 0,  false, e::click },
    { "chn2",      k::radio,     "gbchn",  8,   32,  73,  17,  button_caption(radio::chn2),     f::normal, "",        "",          0, true,  1,  true,  e::click },
    { "chn3",      k::radio,     "gbchn",  8,   48,  81,  17,  button_caption(radio::chn3),     f::normal, "",        "",          0, false, 2,  true,  e::click },
    { "gbcnd",     k::group,     "",       16,  424, 105, 73,  "CND",            f::normal, "",        "",          0, false, 15, false },
    { "cnd1",      k::radio,     "gbcnd",  8,   16,  73,  17,  button_caption(radio::cnd1),     f::normal, "",        "",          0, false, 0,  false, e::click },
    { "cnd2",      k::radio,     "gbcnd",  8,   32,  81,  17,  button_caption(radio::cnd2),     f::normal, "",        "",          0, true,  1,  true,  e::click },
    { "cnd3",      k::radio,     "gbcnd",  8,   48,  81,  17,  button_caption(radio::cnd3),     f::normal, "",        "",          0, false, 2,  true,  e::click },
};
// clang-format on

std::vector<const control_layout*> untabbed_children(std::string_view parent)
{
    // Rows come out in table order, having no tab_index to sort by. For the window itself these
    // are its labels; among the group boxes only gbkp has one, Label19.
    std::vector<const control_layout*> found;
    for (const control_layout& c : controls) {
        // Zero is a real place, held by txtaps and by the first button of each group, so only a
        // negative index counts as none.
        if (c.parent == parent && c.tab_index < 0) {
            found.push_back(&c);
        }
    }
    return found;
}

// Expands one level of nesting: each group box among the window's tabbed children brings its
// buttons and untabbed rows with it. A group therefore needs a tab_index itself; with -1 the box
// would be added by the last step, but its children would not appear at all. The children of a box
// inside a box would be left out too.
std::vector<const control_layout*> make_sibling_order()
{
    std::vector<const control_layout*> order;
    const auto append = [&order](const std::vector<const control_layout*>& more) {
        order.insert(order.end(), more.begin(), more.end());
    };
    for (const control_layout* c : tab_children("")) {
        if (c->kind == control_kind::group) {
            // For gbkp, reached at tab_index 13, this appends kp1, kp2 and kp3, then gbkp, then
            // Label19.
            append(tab_children(c->name));
            order.push_back(c);
            append(untabbed_children(c->name));
        } else {
            order.push_back(c);
        }
    }
    // The window's labels go last, after txtspd, whose tab_index of 16 puts it behind the five
    // group boxes.
    append(untabbed_children(""));
    return order;
}

// Takes its sequence from sibling_order, so a group's buttons already stand where their box does
// and nothing is sorted again. The table's 54 rows come down to 32: two entries, two lists, seven
// outputs, the memo and twenty buttons.
std::vector<const control_layout*> make_tab_order()
{
    std::vector<const control_layout*> order;
    for (const control_layout* c : sibling_order()) {
        // A group's own tab_index only places its buttons; without this test the box would be
        // listed right after its last button.
        if (c->tab_index >= 0 && c->kind != control_kind::group) {
            order.push_back(c);
        }
    }
    return order;
}

std::vector<std::string_view> make_tab_chain()
{
    std::vector<std::string_view> chain;
    for (const control_layout* c : tab_order()) {
        // Outputs and the memo have a tab place but raise nothing, so txtaps, txtheight, cmbcuts
        // and cmbbuild are followed directly by slugger. The tab_stop flag is not consulted:
        // slugger is in the chain though its stored flag is false.
        if (c->event != raises::nothing) {
            chain.push_back(c->name);
        }
    }
    return chain;
}

} // namespace

std::span<const control_layout> form_layout()
{
    return controls;
}

// A tab_index is compared only among rows of one parent, which is why slugger and bias1 can both
// hold 0. A parent without tabbed children, or a name not in the table, gives an empty list.
std::vector<const control_layout*> tab_children(std::string_view parent)
{
    std::vector<const control_layout*> found;
    for (const control_layout& c : controls) {
        if (c.parent == parent && c.tab_index >= 0) {
            found.push_back(&c);
        }
    }
    // Table order is not tab order: txtspd stands before txtagl in the table but has 16 against 6,
    // so it comes after it. Rows with equal indexes would stay in table order.
    std::stable_sort(
        found.begin(), found.end(), [](const control_layout* a, const control_layout* b) {
            return a->tab_index < b->tab_index;
        });
    return found;
}

// The pointer leads straight into the table, so it stays valid and can be compared by address, as
// check_in_group does with its rows. Names must match exactly, including case.
const control_layout* find_layout(std::string_view name)
{
    const auto found = std::find_if(std::begin(controls), std::end(controls),
        [name](const control_layout& c) { return c.name == name; });
    return found == std::end(controls) ? nullptr : &*found;
}

// Turns the null of find_layout into std::invalid_argument, so callers get a reference and need no
// test of their own.
const control_layout& layout_of(std::string_view name)
{
    const control_layout* found = find_layout(name);
    if (found == nullptr) {
        throw std::invalid_argument("no control named " + std::string(name));
    }
    return *found;
}

std::span<const control_layout* const> sibling_order()
{
    // Built on the first call and kept, so the returned span stays valid after the function ends.
    // A local static is initialised once even when several threads get here together.
    static const std::vector<const control_layout*> order = make_sibling_order();
    return order;
}

std::span<const control_layout* const> tab_order()
{
    // The first call may build sibling_order as well. The dependency must keep running one way,
    // from tab_chain through tab_order to sibling_order, because a static that re-enters its own
    // initialisation is undefined behaviour.
    static const std::vector<const control_layout*> order = make_tab_order();
    return order;
}

std::span<const std::string_view> tab_chain()
{
    static const std::vector<std::string_view> chain = make_tab_chain();
    return chain;
}

} // namespace varnholt
