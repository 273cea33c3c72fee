#include "share_link.h"

#include "advice_sections.h"
#include "choice_names.h"
#include "entry_checks.h"
#include "errors.h"
#include "form_layout.h"
#include "plan_query.h"
#include "query_pairs.h"
#include "vocabulary.h"

#include <array>

namespace varnholt::web {
namespace {

// Longer than any fragment the page writes; anything longer is not worth reading.
constexpr std::size_t longest_fragment = 160;

template <typename Value> bool read_choice(std::string_view text, Value& out)
{
    const std::optional<Value> found = parse_choice<Value>(text);
    if (found) {
        out = *found;
    }
    return found.has_value();
}

// One of the nine inputs in a link: its key, and how its value is written and read.
struct link_input {
    std::string_view key;
    std::string (*write)(const shared_inputs&);
    bool (*read)(shared_inputs&, std::string_view);
};

// The nine inputs in the order a link gives them.
constexpr std::array<link_input, 9> link_inputs { {
    { planner::choice_name(planner::choice_field::status),
        [](const shared_inputs& in) { return in.status; },
        [](shared_inputs& in, std::string_view v) {
            in.status = v;
            return true;
        } },
    { planner::choice_name(planner::choice_field::height),
        [](const shared_inputs& in) { return in.height; },
        [](shared_inputs& in, std::string_view v) {
            in.height = v;
            return true;
        } },
    { planner::choice_name(planner::choice_field::cut),
        [](const shared_inputs& in) { return std::string(spelling_of(in.cut)); },
        [](shared_inputs& in, std::string_view v) { return read_choice(v, in.cut); } },
    { planner::choice_name(planner::choice_field::build),
        [](const shared_inputs& in) { return std::string(spelling_of(in.build)); },
        [](shared_inputs& in, std::string_view v) { return read_choice(v, in.build); } },
    { planner::choice_name(planner::choice_field::which),
        [](const shared_inputs& in) { return std::string(spelling_of(in.choice.which)); },
        [](shared_inputs& in, std::string_view v) { return read_choice(v, in.choice.which); } },
    { planner::choice_name(planner::choice_field::bias),
        [](const shared_inputs& in) { return std::string(spelling_of(in.choice.bias)); },
        [](shared_inputs& in, std::string_view v) { return read_choice(v, in.choice.bias); } },
    { planner::choice_name(planner::choice_field::kp),
        [](const shared_inputs& in) { return std::string(spelling_of(in.choice.kp)); },
        [](shared_inputs& in, std::string_view v) { return read_choice(v, in.choice.kp); } },
    { planner::choice_name(planner::choice_field::chn),
        [](const shared_inputs& in) { return std::string(spelling_of(in.choice.chn)); },
        [](shared_inputs& in, std::string_view v) { return read_choice(v, in.choice.chn); } },
    { planner::choice_name(planner::choice_field::cnd),
        [](const shared_inputs& in) { return std::string(spelling_of(in.choice.cnd)); },
        [](shared_inputs& in, std::string_view v) { return read_choice(v, in.choice.cnd); } },
} };

// What the user could type into the entry: no more characters than it takes.
bool fits_entry(std::string_view text, std::string_view entry)
{
    return !text.empty() && text.size() <= static_cast<std::size_t>(layout_of(entry).max_length);
}

bool admitted_entries(const shared_inputs& in)
{
    if (!fits_entry(in.status, "txtaps") || !fits_entry(in.height, "txtheight")) {
        return false;
    }
    try {
        return check_entries(in.status, in.height).admitted();
    } catch (const conversion_error&) {
        return false;
    }
}

// Reads one "key=value" pair, marking its key as seen; a repeated or unknown key fails.
bool read_pair(shared_inputs& in, std::array<bool, 9>& seen, std::string_view pair)
{
    const written_pair p = split_pair(pair);
    if (!p.value) {
        return false;
    }
    for (std::size_t k = 0; k < link_inputs.size(); ++k) {
        if (link_inputs[k].key == p.key && !seen[k]) {
            seen[k] = true;
            return link_inputs[k].read(in, *p.value);
        }
    }
    return false;
}

} // namespace

std::vector<std::pair<std::string_view, std::string>> link_pairs(const shared_inputs& in)
{
    std::vector<std::pair<std::string_view, std::string>> pairs;
    for (const link_input& input : link_inputs) {
        pairs.emplace_back(input.key, input.write(in));
    }
    return pairs;
}

std::string to_fragment(const shared_inputs& in)
{
    std::string fragment;
    for (const auto& [key, value] : link_pairs(in)) {
        append_pair(fragment, key, value);
    }
    return fragment;
}

std::string address_fragment(
    std::string_view fighter, std::string_view plan, std::string_view open_sections)
{
    std::vector<std::string_view> parts { fighter, plan, open_sections };
    std::erase(parts, std::string_view {});
    return '#' + joined_at(parts, '&');
}

std::optional<shared_inputs> from_fragment(std::string_view link)
{
    // A plan's pairs and the open sections' may come before, between or after the fighter's; a
    // plan too long to read leaves the fighter as it is.
    const std::string fighter = fighter_part(without_open_pair(link));
    const std::string_view fragment = fighter;
    if (fragment.size() > longest_fragment) {
        return std::nullopt;
    }
    shared_inputs in;
    std::array<bool, 9> seen {};
    const std::vector<std::string_view> pairs = pairs_in(fragment);
    if (pairs.size() != link_inputs.size()) {
        return std::nullopt; // too few or too many pairs
    }
    for (const std::string_view pair : pairs) {
        if (!read_pair(in, seen, pair)) {
            return std::nullopt;
        }
    }
    if (!admitted_entries(in)) {
        return std::nullopt;
    }
    return in;
}

} // namespace varnholt::web
