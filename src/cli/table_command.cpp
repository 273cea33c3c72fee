/*
 * Runs table searches and renders their rows as text, CSV or JSON. table_output searches first and
 * then picks the format, while table_rows sets up its own search, narrowed to one Status, height,
 * cut and build.
 */
#include "table_command.h"

#include "nearest_misses.h"
#include "search.h"
#include "table_text.h"

namespace varnholt::cli {

using namespace planner;

std::vector<fighter_row> table_rows(
    std::int32_t status, std::int32_t height, cut_level cut, body_build build)
{
    table_search one_table;
    one_table.status = status;
    one_table.heights = { height };
    one_table.choices.cuts = only_value(cut);
    one_table.choices.builds = only_value(build);
    return search_table(one_table).rows;
}

std::string rows_json(const std::vector<fighter_row>& rows)
{
    std::string out = "[";
    for (const auto& row : rows) {
        // Comparing addresses finds the first row, which takes no comma; row must therefore stay a
        // reference.
        out += &row == &rows.front() ? "\n  {" : ",\n  {";
        append_json_members(out, row);
        out += "}";
    }
    return out + "\n]\n";
}

std::string table_output(const table_request& wanted)
{
    const table_search search = admitted_search(wanted.query);
    const search_result result = search_table(search);
    switch (wanted.format) {
    case output_format::csv:
        return rows_csv(result.rows);
    case output_format::json:
        return rows_json(result.rows);
    case output_format::text:
        break;
    }
    std::string text = table_text(search, result);
    // CSV and JSON have returned by now, so near misses are looked for just when a text table has
    // no match.
    if (result.matched == 0) {
        for (const std::string& line : misses_lines(find_nearest_misses(search))) {
            text += line + "\n";
        }
    }
    return text;
}

} // namespace varnholt::cli
