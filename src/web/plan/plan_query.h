#pragma once

// The page's plan: `table`'s query as "&"-separated key=value pairs, keyed by the option names
// without their "--" ("status=15&height=any&min=cnd:12&sort=scoring&top=20"), values
// percent-encoded where needed. The share link carries the same pairs, each key prefixed "plan.".

#include "search.h"
#include "table_query.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt::web {

// Beside `table`'s defaults, the page lists the first 20 unless told "top=all".
inline constexpr int page_top = 20;

struct plan_error {
    std::string key; // "status", "height", ..., "top", as the query spells it
    std::string message; // a player's words for the value, or the window's for an entry
};

struct read_plan {
    std::vector<plan_error> errors; // each key's first fault; no search runs when there are any
    std::optional<planner::table_search> search; // the search, when there are none
};

// A pair of a plan, both sides percent-decoded.
struct plan_pair {
    std::string key;
    std::string value;
};

// The plan's non-empty pairs in order.
std::vector<plan_pair> plan_pairs(std::string_view text);

// The text with every byte but letters, digits and those of `plain` as %XX.
std::string percent_encoded(std::string_view text, std::string_view plain);

// Reads and checks the plan as far as `table` would before searching: every pair, then the
// missing entries and crossed bounds, then the window's checks of the Status and heights.
read_plan read_plan_query(std::string_view text);

// The plan's pairs for the share link, "plan.status=15&plan.height=any&...", in the order given;
// empty when the plan has errors.
std::string plan_link(std::string_view text);

// The plan a fragment carries (its "plan." pairs without the prefix) when it reads without
// errors, written as the plan view's fields hold it: every key once, each set as the comma list of
// its items or "any", each bound as FIELD:V ("status=15&height=any&cut=normal,high&...&top=20").
// Empty for none, or for any fault in it.
std::string plan_from_fragment(std::string_view fragment);

// The fragment without its "plan." pairs: the fighter's part.
std::string fighter_part(std::string_view fragment);

} // namespace varnholt::web
