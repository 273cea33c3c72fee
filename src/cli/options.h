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
};

// A query that check_query passed.
struct table_request {
    planner::table_query query;
    output_format format = output_format::text;
};

struct all_request { };

using request = std::variant<help_request, fighter_request, table_request, all_request>;

// The arguments after the program name. Throws usage_error.
request parse_command(std::span<const std::string_view> args);

} // namespace varnholt::cli
