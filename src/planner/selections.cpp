/*
 * Turns the text of a table option into a set of bits or a list of height spans. Both parsers
 * split the text at commas, split each item at "..", resolve the two ends and refuse a range whose
 * first end comes after its last. They differ in how an end is resolved: a name becomes its
 * position in the given list, a height is read as an integer. The first fault found throws
 * std::invalid_argument naming the option, so a caller never receives a half-read choice.
 */
#include "selections.h"

#include "entry_checks.h"
#include "errors.h"
#include "str_to_int.h"

#include <stdexcept>

namespace varnholt::planner {

namespace {

std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// The items are views into text, so text must outlive them. An empty text, or a leading, trailing
// or doubled comma, gives an empty item and throws.
std::vector<std::string_view> list_items(std::string_view text, std::string_view option_name)
{
    std::vector<std::string_view> items;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma, comma is npos and the length asked for is at least what
        // remains, so substr takes the rest. After a trailing comma start equals text.size(),
        // which substr still accepts.
        const std::string_view item = text.substr(start, comma - start);
        if (item.empty()) {
            throw std::invalid_argument("the list " + quoted(text) + " for "
                + std::string(option_name) + " has an empty item");
        }
        items.push_back(item);
        if (comma == std::string_view::npos) {
            return items;
        }
        start = comma + 1;
    }
}

// One item of a list, "A" or "A..B": its first and last text, the same for "A".
struct item_ends {
    std::string_view first;
    std::string_view last;
};

item_ends ends_of(std::string_view item, std::string_view option_name)
{
    // The split is at the first "..", so "-2..5" gives "-2" and "5", while "1...3" gives "1" and
    // ".3".
    const std::size_t dots = item.find("..");
    if (dots == std::string_view::npos) {
        return { item, item };
    }
    const item_ends ends { item.substr(0, dots), item.substr(dots + 2) };
    if (ends.first.empty() || ends.last.empty()) {
        throw std::invalid_argument("the range " + quoted(item) + " for " + std::string(option_name)
            + " has no " + (ends.first.empty() ? "first" : "last") + " value");
    }
    return ends;
}

[[noreturn]] void throw_backwards(
    std::string_view item, std::string_view option_name, const item_ends& ends)
{
    throw std::invalid_argument("the range " + quoted(item) + " for " + std::string(option_name)
        + " runs backwards; write it "
        + quoted(std::string(ends.last) + ".." + std::string(ends.first)));
}

// The match is exact, case included, and the position returned is also the item's bit in an
// item_set.
std::size_t index_of_name(
    std::string_view name, std::string_view option_name, std::span<const std::string_view> names)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return i;
        }
    }
    std::string allowed;
    for (const std::string_view n : names) {
        allowed += allowed.empty() ? "" : ", ";
        allowed += n;
    }
    throw std::invalid_argument("unknown value " + quoted(name) + " for " + std::string(option_name)
        + "; allowed: " + allowed);
}

std::int32_t height_of(std::string_view text, std::string_view whole)
{
    try {
        return str_to_int(text);
    } catch (const conversion_error&) {
        throw std::invalid_argument(
            quoted(text) + " in " + quoted(whole) + " for --height is not an integer");
    }
}

} // namespace

std::size_t item_count(item_set items)
{
    std::size_t count = 0;
    // Each round clears the lowest set bit, so 0b1011 takes three rounds.
    for (; items != 0; items &= items - 1) {
        ++count;
    }
    return count;
}

item_set parse_item_names(
    std::string_view text, std::string_view option_name, std::span<const std::string_view> names)
{
    if (text == "any") {
        return every_item(names.size());
    }
    item_set items = 0;
    for (const std::string_view item : list_items(text, option_name)) {
        const item_ends ends = ends_of(item, option_name);
        const std::size_t first = index_of_name(ends.first, option_name, names);
        const std::size_t last = index_of_name(ends.last, option_name, names);
        if (first > last) {
            throw_backwards(item, option_name, ends);
        }
        // Positions 2 to 4 give 0b11111 & ~0b00011 = 0b11100. Repeated or overlapping items merge
        // in the |=. The list must stay shorter than 32 names, as every_item shifts a 32-bit value
        // by up to last + 1.
        items |= every_item(last + 1) & ~every_item(first);
    }
    return items;
}

height_choice parse_heights(std::string_view text)
{
    if (text == "any") {
        return { std::string(text), { { shortest_height, tallest_height } } };
    }
    // A single height is not parsed here, so even text that is no number passes; the empty spans
    // tell the caller to judge it.
    if (text.find(',') == std::string_view::npos && text.find("..") == std::string_view::npos) {
        return { std::string(text), {} };
    }
    height_choice choice { std::string(text), {} };
    for (const std::string_view item : list_items(text, "--height")) {
        const item_ends ends = ends_of(item, "--height");
        const height_span span { height_of(ends.first, text), height_of(ends.last, text) };
        if (span.first > span.last) {
            throw_backwards(item, "--height", ends);
        }
        // Spans stay in the order typed: overlaps are not merged, and the ends are not compared
        // with shortest_height or tallest_height here.
        choice.spans.push_back(span);
    }
    return choice;
}

} // namespace varnholt::planner
