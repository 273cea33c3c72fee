#pragma once

#include "fighter_row.h"
#include "options.h"

#include <cstdint>
#include <string>
#include <vector>

namespace varnholt::cli {

using planner::fighter_row;

// Every fighter the window can build for one set of entries, in the order of its buttons:
// template, bias, KP, CHN, CND; a flasher once per bias, CHN and CND, with KP "A lot".
std::vector<fighter_row> table_rows(
    std::int32_t status, std::int32_t height, cut_level cut, body_build build);

// A JSON array of one object per row, members named as the CSV columns.
std::string rows_json(const std::vector<fighter_row>& rows);

// The whole output of `table`. Throws conversion_error or entry_error before producing any.
std::string table_output(const table_request& request);

} // namespace varnholt::cli
