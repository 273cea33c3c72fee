#pragma once

// The advice sections below the window, and which of them a link keeps open: an "open=" pair
// of their keys, joined by dots ("open=whatif.working"), that the fighter's and the plan's
// readers pass over, so that a link without it reads as before.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt::web {

struct advice_section {
    std::string_view key; // its id after "advice-" and its word in the link
    std::string_view title;
};

inline constexpr std::array<advice_section, 4> advice_sections { {
    { "whatif", "What if" },
    { "working", "Working" },
    { "standing", "Where it stands" },
    { "statuses", "Across Statuses" },
} };

// The pair for the sections whose keys are given, separated by spaces, in the sections' order;
// empty when none is open.
std::string open_pair(std::string_view keys);

// The keys of the open sections a fragment names, in the sections' order; unknown ones are dropped.
std::vector<std::string> open_sections(std::string_view fragment);

// The fragment without its "open=" pairs.
std::string without_open_pair(std::string_view fragment);

} // namespace varnholt::web
