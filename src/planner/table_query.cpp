/*
 * Turns options, one at a time, into a table_search, in three stages that share one table_query.
 * read_query_option parses a value and stores it in the query, check_query then looks at what the
 * options leave wrong together, and admitted_search builds the search from the result. The last
 * stage dereferences the Status and the heights without testing them, so it must follow a
 * check_query that did not throw.
 */
#include "table_query.h"

#include "entries.h"
#include "query_error.h"

#include <charconv>
#include <stdexcept>

namespace varnholt::planner {

namespace {

sort_field sort_field_named(std::string_view text)
{
    if (const auto field = find_figure(text)) {
        return *field;
    }
    const std::string allowed = spelling_list(figure_names);
    throw query_error("unknown value '" + std::string(text) + "' for --sort; allowed: " + allowed,
        query_fault::unknown_name, "--sort", {}, std::string(text), allowed);
}

int top_count(std::string_view text)
{
    // Stays 0 when from_chars finds no number, which the test below refuses as well.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // All three tests are needed: from_chars reports an overflow or a text without digits through
    // error, stops without an error at the "x" of "5x", and reads "0" and "-3" as valid numbers.
    if (error != std::errc {} || end != text.data() + text.size() || value < 1) {
        throw query_error(
            "--top takes a whole number of 1 or more, not '" + std::string(text) + "'",
            query_fault::not_a_count, "--top", std::string(text));
    }
    return value;
}

void require(bool given, std::string_view option)
{
    if (!given) {
        throw query_error(
            std::string(option) + " is required", query_fault::missing, std::string(option));
    }
}

} // namespace

// Apart from --min and --max, which hand the bounds to read_bound, a field is assigned only once
// its parser has returned, so a refused value leaves the earlier one in place.
void read_query_option(table_query& q, std::string_view option, std::string_view value)
{
    table_choices& c = q.choices;
    const auto is = [option](choice_field field) { return option == choice_option(field); };
    if (is(choice_field::status)) {
        q.status_text = std::string(value);
    } else if (is(choice_field::height)) {
        q.heights = parse_heights(value);
    } else if (is(choice_field::cut)) {
        c.cuts = parse_items<cut_level>(value, option);
    } else if (is(choice_field::build)) {
        c.builds = parse_items<body_build>(value, option);
    } else if (is(choice_field::which)) {
        c.templates = parse_items<fighter_template>(value, option);
    } else if (is(choice_field::bias)) {
        c.biases = parse_items<stat_bias>(value, option);
    } else if (is(choice_field::kp)) {
        c.kps = parse_items<kp_level>(value, option);
    } else if (is(choice_field::chn)) {
        c.chns = parse_items<level>(value, option);
    } else if (is(choice_field::cnd)) {
        c.cnds = parse_items<level>(value, option);
    } else if (option == "--min" || option == "--max") {
        read_bound(q.bounds, option == "--min" ? bound_end::least : bound_end::most, value);
    } else if (option == "--sort") {
        q.sort = sort_field_named(value);
    } else if (option == "--top") {
        q.top = top_count(value);
    } else {
        throw query_error("unknown option '" + std::string(option) + "'",
            query_fault::unknown_option, std::string(option));
    }
}

void check_query(const table_query& q)
{
    // The first failure throws, so when both are missing only --status is reported.
    require(q.status_text.has_value(), choice_option(choice_field::status));
    require(q.heights.has_value(), choice_option(choice_field::height));
    check_bounds(q.bounds);
}

table_search admitted_search(const table_query& q)
{
    const table_entries entries = admitted_table_entries(*q.status_text, *q.heights);
    table_search search;
    // Status and heights are taken from the admitted entries, not from the query; the other fields
    // are copied as they were read.
    search.status = entries.status;
    search.heights = entries.heights;
    search.choices = q.choices;
    search.bounds = q.bounds;
    search.sort = q.sort;
    // Without --top the search keeps its own default. top_count lets nothing below 1 through, so
    // the conversion to an unsigned size cannot wrap.
    if (q.top) {
        search.top = static_cast<std::size_t>(*q.top);
    }
    return search;
}

} // namespace varnholt::planner
