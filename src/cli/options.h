#pragma once

// The command line, read into one request per command. Status and a single height stay texts
// here: they are checked later, in the window's order and with its words.

#include "fighter.h"
#include "table_query.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace varnholt::cli {

enum class output_format { text, csv, json };

struct help_request {
    std::string text;
};

struct fighter_request {
    std::string status_text;
    std::string height_text;
    fighter_inputs in; // height is filled in once the entries pass their checks
    output_format format = output_format::text;
    bool explain = false; // add how every figure was worked out
};

// What each single change would do to one fighter.
struct what_if_request {
    fighter_request fighter;
    std::optional<planner::sort_field> sort;
    std::optional<int> top; // only the first changes, after sorting
};

// Where one fighter stands in its Status, and who is better on two figures.
struct standing_request {
    fighter_request fighter;
    planner::sort_field x = planner::sort_field::weight;
    planner::sort_field y = planner::sort_field::scoring;
};

// One design at every Status; the request's Status text is "0", for the entries' checks.
struct statuses_request {
    fighter_request fighter;
};

// A query that check_query passed.
struct table_request {
    planner::table_query query;
    output_format format = output_format::text;
};

struct all_request { };

using request = std::variant<help_request, fighter_request, table_request, all_request,
    what_if_request, standing_request, statuses_request>;

// The arguments after the program name. Throws usage_error.
request parse_command(std::span<const std::string_view> args);

} // namespace varnholt::cli
