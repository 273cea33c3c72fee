/*
 * Turns the text given for an option into what a table covers: a bit set of list positions for
 * named choices, a list of spans for heights. Both parsers split the text at commas, split each
 * item into its two ends, look up or convert those ends, and refuse a range that runs backwards.
 * Bad text ends in a query_error that carries the fault, the option and the text concerned beside
 * the message.
 */
#include "selections.h"

#include "entry_checks.h"
#include "errors.h"
#include "query_error.h"
#include "quoted.h"
#include "str_to_int.h"

#include <stdexcept>

namespace varnholt::planner {

namespace {

std::vector<std::string_view> list_items(std::string_view text, std::string_view option_name)
{
    std::vector<std::string_view> items;
    // Ends at the item after the last comma. For "a," start becomes 2, the length of the text,
    // which substr still accepts and answers with an empty item, so a trailing comma throws like a
    // doubled one, and so does empty text.
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // With no comma left, npos - start is at least as long as the rest, and substr stops at
        // the end of the text.
        const std::string_view item = text.substr(start, comma - start);
        if (item.empty()) {
            throw query_error("the list " + quoted(text) + " for " + std::string(option_name)
                    + " has an empty item",
                query_fault::empty_item, std::string(option_name), std::string(text));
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
    // Splits at the first "..": "2..5" gives "2" and "5", and "1...3" gives "1" and ".3".
    const std::size_t dots = item.find("..");
    if (dots == std::string_view::npos) {
        return { item, item };
    }
    const item_ends ends { item.substr(0, dots), item.substr(dots + 2) };
    if (ends.first.empty() || ends.last.empty()) {
        throw query_error("the range " + quoted(item) + " for " + std::string(option_name)
                + " has no " + (ends.first.empty() ? "first" : "last") + " value",
            ends.first.empty() ? query_fault::no_first : query_fault::no_last,
            std::string(option_name), {}, std::string(item));
    }
    return ends;
}

[[noreturn]] void throw_backwards(
    std::string_view item, std::string_view option_name, const item_ends& ends)
{
    const std::string turned = std::string(ends.last) + ".." + std::string(ends.first);
    throw query_error("the range " + quoted(item) + " for " + std::string(option_name)
            + " runs backwards; write it " + quoted(turned),
        query_fault::backwards, std::string(option_name), {}, std::string(item), turned);
}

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
    throw query_error("unknown value " + quoted(name) + " for " + std::string(option_name)
            + "; allowed: " + allowed,
        query_fault::unknown_name, std::string(option_name), {}, std::string(name), allowed);
}

std::int32_t height_of(std::string_view text, std::string_view whole)
{
    try {
        return str_to_int(text);
    } catch (const conversion_error&) {
        throw query_error(quoted(text) + " in " + quoted(whole) + " for --height is not an integer",
            query_fault::not_whole, "--height", std::string(whole), std::string(text));
    }
}

} // namespace

std::size_t item_count(item_set items)
{
    std::size_t count = 0;
    // Each round clears the lowest set bit, so binary 1011 goes to 1010, 1000 and 0, and counts 3.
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
        // The items up to last, less those before first: places 1 to 3 give 1111 & ~0001 = 1110.
        // Overlapping or repeated items merge, as the bits are or-ed.
        items |= every_item(last + 1) & ~every_item(first);
    }
    return items;
}

height_choice parse_heights(std::string_view text)
{
    if (text == "any") {
        return { std::string(text), { { shortest_height, tallest_height } } };
    }
    // A lone height is returned unparsed, even when it is not a number; empty spans tell the
    // caller to check the text itself.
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
        // Spans stay in the order typed, neither merged nor held to the shortest and tallest
        // height here.
        choice.spans.push_back(span);
    }
    return choice;
}

} // namespace varnholt::planner
