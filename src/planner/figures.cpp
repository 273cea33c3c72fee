/*
 * Finds a figure by its typed name, reads its value from a sheet and tells which way it sorts.
 * Names and directions come from figure_names, but values come from a switch, so a new figure
 * needs both a table entry and a case.
 */
#include "figures.h"

#include <cctype>

namespace varnholt::planner {

namespace {

bool same_ignoring_case(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    // Equal length is required, so "end" does not match "end_percent".
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<sort_field> find_figure(std::string_view name)
{
    for (const auto& s : figure_names) {
        if (same_ignoring_case(s.spelling, name)) {
            return s.value;
        }
    }
    return std::nullopt;
}

std::int64_t figure(const fighter_sheet& s, sort_field field)
{
    // There is no default case, so a compiler can warn when an enumerator is left out; a field
    // without a case would read as 0.
    switch (field) {
    case sort_field::str:
        return s.stats.str;
    case sort_field::kp:
        return s.stats.kp;
    case sort_field::spd:
        return s.stats.spd;
    case sort_field::agl:
        return s.stats.agl;
    case sort_field::chn:
        return s.stats.chn;
    case sort_field::cnd:
        return s.stats.cnd;
    case sort_field::end:
        return s.end;
    case sort_field::stun:
        return s.stun;
    case sort_field::end_percent:
        return s.end_percent;
    case sort_field::scoring:
        return s.scoring;
    case sort_field::weight:
        return s.weight;
    }
    return 0;
}

bool is_highest_first(sort_field field)
{
    for (const figure_words& f : figure_names) {
        if (f.value == field) {
            return f.order == sort_order::highest_first;
        }
    }
    return false;
}

} // namespace varnholt::planner
