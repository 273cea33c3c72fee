#pragma once

// The command line, read into one request per command. Status and a single height stay texts
// here: they are checked later, in the window's order and with its words.

#include "bounds.h"
#include "fighter.h"
#include "figures.h"
#include "selections.h"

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

struct table_request {
    std::string status_text;
    height_choice heights;
    table_choices choices;
    std::vector<figure_bound> bounds;
    std::optional<sort_field> sort;
    std::optional<int> top;
    output_format format = output_format::text;
};

struct all_request { };

using request = std::variant<help_request, fighter_request, table_request, all_request>;

// The arguments after the program name. Throws usage_error.
request parse_command(std::span<const std::string_view> args);

} // namespace varnholt::cli
