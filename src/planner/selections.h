#pragma once

// What a table covers of each choice: one item, a range of the list, a comma list, or any.

#include "vocabulary.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt::planner {

// The items of a choice's list that a table covers, one bit per item in the list's order.
using item_set = std::uint32_t;

constexpr item_set only_item(std::size_t index)
{
    return item_set { 1 } << index;
}

constexpr item_set every_item(std::size_t count)
{
    return (item_set { 1 } << count) - 1;
}

constexpr bool covers(item_set items, std::size_t index)
{
    return ((items >> index) & 1U) != 0;
}

std::size_t item_count(item_set items);

// Reads "any", one name, a range FIRST..LAST in the list's order, or a comma list of names and
// ranges. Throws query_error saying what is wrong with the text given to option_name.
item_set parse_item_names(
    std::string_view text, std::string_view option_name, std::span<const std::string_view> names);

template <typename Value> item_set parse_items(std::string_view text, std::string_view option_name)
{
    std::vector<std::string_view> spellings;
    for (const auto& row : words_of<Value>()) {
        spellings.push_back(row.spelling);
    }
    return parse_item_names(text, option_name, spellings);
}

// The items as parse_items reads them back: "any" for every item, else a comma list of names in
// the list's order.
template <typename Value> std::string item_names(item_set items)
{
    const auto rows = words_of<Value>();
    if (items == every_item(rows.size())) {
        return "any";
    }
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (covers(items, i)) {
            text += text.empty() ? "" : ",";
            text += rows[i].spelling;
        }
    }
    return text;
}

template <typename Value> constexpr item_set only_value(Value value)
{
    return only_item(static_cast<std::size_t>(index_in_list(value)));
}

template <typename Value> constexpr bool covers_value(item_set items, Value value)
{
    return covers(items, static_cast<std::size_t>(index_in_list(value)));
}

// What a table covers of each list: by default the cut and build the window starts with, and
// every choice of the radio buttons.
struct table_choices {
    item_set cuts = only_value(first_cut);
    item_set builds = only_value(first_build);
    item_set templates = every_item(template_words.size());
    item_set biases = every_item(bias_words.size());
    item_set kps = every_item(kp_words.size());
    item_set chns = every_item(level_words.size());
    item_set cnds = every_item(level_words.size());
};

// Heights from first to last, both included; one height is a span of one.
struct height_span {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

// --height: one height kept as typed, for the window's own checks and words, or the spans of a
// range, a list or "any".
struct height_choice {
    std::string text;
    std::vector<height_span> spans; // empty when text is the one height
};

// Integers follow the window's rules (an optional '-', then digits). Throws query_error.
height_choice parse_heights(std::string_view text);

} // namespace varnholt::planner
