/*
 * Builds the one-line summary of a table search from the search and its result. statement_parts
 * gathers the phrases for Status, heights, choices and bounds in a fixed order, search_statement
 * joins them with commas, and count_part adds the numbers after a colon. Lists of heights and of
 * choices share compact, which shortens runs of neighbouring positions.
 */
#include "statement.h"

#include "vocabulary.h"

#include <functional>
#include <span>
#include <string_view>

namespace varnholt::planner {

namespace {

// "0..5,9": runs of three or more written as ranges, joined as a command line takes them.
std::string compact(const std::vector<int>& positions, const std::function<std::string(int)>& name)
{
    std::string text;
    // Each round takes one whole run and moves i past it. For 0 to 5 and then 9, the first run
    // ends at index 6 and gives "0..5"; the second holds one value and gives ",9". Positions must
    // ascend for neighbours to be found.
    for (std::size_t i = 0; i < positions.size();) {
        std::size_t run_end = i + 1;
        while (run_end < positions.size() && positions[run_end] == positions[run_end - 1] + 1) {
            ++run_end;
        }
        text += text.empty() ? "" : ",";
        // A run of two stays a comma pair, such as "3,4", since a range would save nothing.
        if (run_end - i >= 3) {
            text += name(positions[i]);
            text += "..";
            text += name(positions[run_end - 1]);
        } else {
            for (std::size_t j = i; j < run_end; ++j) {
                text += j == i ? "" : ",";
                text += name(positions[j]);
            }
        }
        i = run_end;
    }
    return text;
}

std::string heights_part(const std::vector<std::int32_t>& heights)
{
    if (heights.size() == 1) {
        return "height " + std::to_string(heights.front());
    }
    // Heights are their own positions, so negative ones form runs too: -2, -1 and 0 become
    // "-2..0".
    const std::vector<int> positions(heights.begin(), heights.end());
    return "heights " + compact(positions, [](int h) { return std::to_string(h); });
}

struct list_words {
    std::string_view one; // "cut"
    std::string_view many; // "cuts"
    bool named_when_any; // "any cut"; choices left open are not named
};

template <typename Value>
void add_items_part(std::vector<std::string>& parts, item_set covered, const list_words& words)
{
    const std::span<const choice_words<Value>> names = words_of<Value>();
    std::vector<int> positions;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (covers(covered, i)) {
            positions.push_back(static_cast<int>(i));
        }
    }
    // A fully covered list narrows nothing, so it is either called "any" or left out of the line
    // altogether.
    if (positions.size() == names.size()) {
        if (words.named_when_any) {
            parts.push_back("any " + std::string(words.one));
        }
        return;
    }
    // Runs are found by place in the list, and the lambda turns each place back into its spelling.
    parts.push_back(std::string(positions.size() == 1 ? words.one : words.many) + " "
        + compact(positions,
            [names](int i) { return std::string(names[static_cast<std::size_t>(i)].spelling); }));
}

// Expects at least one limit to be set: when least is absent, most is read directly.
std::string bound_part(const figure_bound& b)
{
    const std::string field(figure_name(b.field));
    if (b.least && b.most) {
        return std::to_string(*b.least) + " ≤ " + field + " ≤ " + std::to_string(*b.most);
    }
    return b.least ? field + " ≥ " + std::to_string(*b.least)
                   : field + " ≤ " + std::to_string(*b.most);
}

std::vector<std::string> statement_parts(const table_search& s)
{
    const table_choices& c = s.choices;
    std::vector<std::string> parts { "Status " + std::to_string(s.status),
        heights_part(s.heights) };
    add_items_part<cut_level>(parts, c.cuts, { "cut", "cuts", true });
    add_items_part<body_build>(parts, c.builds, { "build", "builds", true });
    add_items_part<fighter_template>(parts, c.templates, { "template", "templates", false });
    add_items_part<stat_bias>(parts, c.biases, { "bias", "biases", false });
    add_items_part<kp_level>(parts, c.kps, { "KP", "KP", false });
    add_items_part<level>(parts, c.chns, { "CHN", "CHN", false });
    add_items_part<level>(parts, c.cnds, { "CND", "CND", false });
    for (const figure_bound& b : s.bounds) {
        parts.push_back(bound_part(b));
    }
    return parts;
}

std::string count_part(const table_search& s, const search_result& r)
{
    std::string text;
    // Compares with matched, not searched, so "top" appears when matches were left out, not when
    // bounds excluded fighters. With bounds, 10 rows, 12,345 matches and 402,192 searched give
    // "top 10 of 12,345 of 402,192 fighters"; without bounds the middle number is dropped, as it
    // would repeat the last.
    if (r.rows.size() < r.matched) {
        text += "top " + with_thousands(r.rows.size()) + " of ";
    }
    if (!s.bounds.empty()) {
        text += with_thousands(r.matched) + " of ";
    }
    return text + with_thousands(r.searched) + " fighters";
}

} // namespace

std::string search_statement(const table_search& s, const search_result& r)
{
    std::string text;
    for (const std::string& part : statement_parts(s)) {
        text += text.empty() ? "" : ", ";
        text += part;
    }
    return text + ": " + count_part(s, r) + "\n";
}

// "402,192"
std::string with_thousands(std::size_t count)
{
    const std::string digits = std::to_string(count);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: "1204" gets one at i = 1,
        // with 3 left. The test for i > 0 keeps "123" from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

} // namespace varnholt::planner
