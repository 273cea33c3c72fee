#pragma once

// The command line, read into one request per command. Status and height stay texts here:
// they are checked later, in the window's order and with its words.

#include "fighter.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace varnholt::cli {

enum class output_format { text, csv, json };

// The figures a table can be sorted by.
enum class sort_field { str, kp, spd, agl, chn, cnd, end, stun, end_percent, scoring, weight };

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
    std::string height_text;
    int cut_index = 0;
    int build_index = 3;
    std::optional<sort_field> sort;
    std::optional<int> top;
    output_format format = output_format::text;
};

struct all_request { };

using request = std::variant<help_request, fighter_request, table_request, all_request>;

// The arguments after the program name. Throws usage_error.
request parse_command(std::span<const std::string_view> args);

} // namespace varnholt::cli
