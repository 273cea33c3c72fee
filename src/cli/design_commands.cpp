/*
 * Renders what a change would do to a design, where the design stands, and how it fares across
 * Statuses. Each public function has requested_row check the entries and build the fighter, passes
 * that row to the planner's calculation, and returns the finished output as one string. Text
 * tables are gathered as rows of cells and laid out by aligned. Headings and cells both follow the
 * order of figure_names, so a column added to one side must be added to the other.
 */
#include "design_commands.h"

#include "across_statuses.h"
#include "design_json.h"
#include "fighter_command.h"
#include "standing.h"
#include "statement.h"
#include "table_command.h"
#include "what_if.h"

#include <algorithm>

namespace varnholt::cli {

using namespace planner;

namespace {

// Columns padded to their widest cell, the first left-aligned and the others right-aligned.
std::string aligned(const std::vector<std::vector<std::string>>& lines)
{
    // The first pass finds each column's widest cell, growing the list when a longer line comes,
    // so lines may differ in length. Sizes are in bytes, so columns line up for cells of one byte
    // per character.
    std::vector<std::size_t> widths;
    for (const auto& line : lines) {
        widths.resize(std::max(widths.size(), line.size()));
        for (std::size_t i = 0; i < line.size(); ++i) {
            widths[i] = std::max(widths[i], line[i].size());
        }
    }
    std::string out;
    for (const auto& line : lines) {
        std::string text;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const std::string padding(widths[i] - line[i].size(), ' ');
            // A single space parts the columns, on top of the padding. With widths 6 and 2, "kp"
            // and "+2" become "kp", four spaces of padding, one separator and "+2": 9 characters,
            // as for "change" and "T".
            text += i == 0 ? line[i] + padding : " " + padding + line[i];
        }
        // Drops the padding a short line may end in. For a line of spaces only, find_last_not_of
        // gives npos, npos + 1 wraps to 0, and the whole text is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        out += text + '\n';
    }
    return out;
}

std::vector<std::string> figure_headings(std::string_view first)
{
    std::vector<std::string> headings { std::string(first) };
    for (const auto& f : figure_names) {
        headings.emplace_back(figure_label(f.value));
    }
    return headings;
}

// A difference in a table cell: "+2", "-1", "0".
std::string signed_cell(std::int64_t value)
{
    std::string cell = std::to_string(value);
    if (value > 0) {
        cell.insert(cell.begin(), '+');
    }
    return cell;
}

std::string csv_field(std::string_view text)
{
    // Only a comma, a quote or a newline calls for quoting; other text goes out as it is. Inside
    // quotes each quote is doubled: a "b", c becomes "a ""b"", c".
    if (text.find_first_of(",\"\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

std::string what_if_text(const fighter_row& now, const std::vector<what_if_change>& changes)
{
    std::vector<std::vector<std::string>> lines { figure_headings("change") };
    std::string forced;
    for (const what_if_change& c : changes) {
        // Starts the line with one cell, the name. The reference holds only until the next
        // emplace_back on lines, which may move the rows, so the line is filled within this pass.
        std::vector<std::string>& line = lines.emplace_back(1, c.name);
        for (const std::int64_t d : c.difference) {
            line.push_back(signed_cell(d));
        }
        // Changes that force a KP are explained in full sentences, gathered here and printed under
        // the table so that they don't break its columns.
        if (c.forced_kp) {
            forced += what_if_line(c) + '\n';
        }
    }
    return design_line(now) + '\n' + aligned(lines) + forced;
}

std::string what_if_csv(const std::vector<what_if_change>& changes)
{
    std::string out = "change,option,value";
    for (const auto& f : figure_names) {
        out += ',' + std::string(f.spelling);
    }
    out += ",line\n";
    for (const what_if_change& c : changes) {
        out += csv_field(c.name) + ',' + std::string(c.option) + ',' + csv_field(c.value);
        // One value per figure heading above, in the same order; a difference list of another
        // length would shift the line column.
        for (const std::int64_t d : c.difference) {
            out += ',' + std::to_string(d);
        }
        out += ',' + csv_field(what_if_line(c)) + '\n';
    }
    return out;
}

// "weight 140, scoring 950" of the two figures.
std::string two_figures(const fighter_row& row, sort_field x, sort_field y)
{
    return std::string(figure_label(x)) + " " + std::to_string(figure(row.sheet, x)) + ", "
        + std::string(figure_label(y)) + " " + std::to_string(figure(row.sheet, y));
}

} // namespace

std::string what_if_output(const what_if_request& wanted)
{
    const fighter_row now = requested_row(wanted.fighter);
    std::vector<what_if_change> changes = what_if(now);
    // Sorting comes before the cut, so that the first K are those of the requested order and not
    // of the list's own.
    if (wanted.sort) {
        sort_changes(changes, *wanted.sort);
    }
    // The size test matters because resize also grows: asking for 50 of 30 changes would otherwise
    // add 20 blank ones.
    if (wanted.top && static_cast<std::size_t>(*wanted.top) < changes.size()) {
        changes.resize(static_cast<std::size_t>(*wanted.top));
    }
    switch (wanted.fighter.format) {
    case output_format::csv:
        return what_if_csv(changes);
    case output_format::json:
        return what_if_json(changes) + "\n";
    case output_format::text:
        break;
    }
    return what_if_text(now, changes);
}

std::string standing_output(const standing_request& wanted)
{
    const fighter_row now = requested_row(wanted.fighter);
    // Built once for the fighter's Status and shared by both calculations, so they compare against
    // the same fighters.
    const status_sheets sheets(now.status);
    const auto standings = figure_standings(sheets, now);
    const dominance d = dominating_fighters(sheets, now, wanted.x, wanted.y);
    // Any format other than JSON gets the text below.
    if (wanted.fighter.format == output_format::json) {
        return standing_json(standings, d, now.status) + "\n";
    }
    std::string out = design_line(now) + '\n';
    for (const figure_standing& s : standings) {
        out += standing_line(s, now.status) + '\n';
    }
    // front() needs at least one standing; the fighters count of the first one is reused for this
    // line.
    out += dominance_line(d, standings.front().fighters, now.status) + '\n';
    if (d.nearest) {
        out += "The nearest: " + design_line(*d.nearest) + "; " + two_figures(*d.nearest, d.x, d.y)
            + '\n';
    }
    return out;
}

std::string statuses_output(const statuses_request& wanted)
{
    const std::vector<fighter_row> rows = across_statuses(requested_row(wanted.fighter));
    switch (wanted.fighter.format) {
    case output_format::csv:
        return rows_csv(rows);
    case output_format::json:
        return rows_json(rows);
    case output_format::text:
        break;
    }
    std::vector<std::vector<std::string>> lines { figure_headings("Status") };
    // T is no entry of figure_names, so its heading is put in by hand after "Status"; the rows
    // below push total_aps in the same second place.
    lines.front().insert(lines.front().begin() + 1, "T");
    for (const fighter_row& row : rows) {
        std::vector<std::string>& line = lines.emplace_back();
        line.push_back(std::to_string(row.status));
        line.push_back(std::to_string(row.sheet.total_aps));
        for (const auto& f : figure_names) {
            line.push_back(std::to_string(figure(row.sheet, f.value)));
        }
    }
    // The table's first column gives the Status.
    return design_line(rows.front(), false) + '\n' + aligned(lines);
}

} // namespace varnholt::cli
