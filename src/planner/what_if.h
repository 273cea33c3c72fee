#pragma once

// What each single change a player can make would do to the fighter being designed: every other
// template, bias and KP, CHN and CND level, cut and build, the height one up and one down, and
// the next Status that adds an AP, each with the difference it makes to every figure.

#include "fighter_row.h"
#include "figures.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt::planner {

struct what_if_change {
    std::string name; // "CND High", as the window words the choice
    std::string_view option; // the command line's option for it, without "--": "cnd"
    std::string value; // its value there: "high", "6"
    fighter_row tried; // the fighter with this one change made
    std::array<std::int64_t, figure_names.size()> difference {}; // tried minus now, per figure
    // A Flasher's KP: the window forces "A lot", whatever the player picks.
    bool forced_kp = false;
};

// The changes in the window's order: templates, biases, KP, CHN, CND, cut, build, height down and
// up, the next Status. The design is taken as the window shows it (a Flasher with "A lot").
std::vector<what_if_change> what_if(const fighter_row& now);

// Ratings' gains first, stats' and weight's losses first, as `table` sorts; ties keep the order.
void sort_changes(std::vector<what_if_change>& changes, sort_field field);

// "CND High: CND +2, STR −1, AGL −1, Scoring −57, weight −1": the figures that change, the
// choice's own stat first.
std::string what_if_line(const what_if_change& change);

// A choice as the window names it: the caption of its group or label, then its own: "CND High".
std::string choice_name(std::string_view group_control, std::string_view caption);

// A difference as people read it: "+2", "−1" with the minus sign, "0".
std::string signed_difference(std::int64_t value);

// A figure as the one-line form names it.
std::string_view figure_label(sort_field field);

} // namespace varnholt::planner
