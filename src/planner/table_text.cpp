/*
 * Lays fighter rows out as columns and gives them either as one padded text or as separate cells.
 * Both table_text and table_cells go through lay_out, which builds the columns with full names,
 * measures them against the rows and, if the line is too long, builds and measures them again with
 * short names. A column carries a function that makes its cell from a row, so measuring and
 * printing call the same code. Columns and widths belong together by index and must come from the
 * same rows that are printed.
 */
#include "table_text.h"

#include "choice_names.h"
#include "statement.h"
#include "vocabulary.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string_view>

namespace varnholt::planner {

namespace {

constexpr std::size_t line_width = 80;

// The key stays the same in both layouts, while the header and the cell of a choice may be
// shortened.
struct column {
    std::string_view key;
    std::string_view header;
    bool left_aligned;
    std::function<std::string(const fighter_row&)> cell;
};

// The column of a choice, headed by its name or, where the table is too wide, by a short one.
template <typename Value>
column choice_column(choice_field field, std::string_view short_header, bool shortened,
    Value (*value_of)(const fighter_row&))
{
    // The cell function outlives this call inside the column, so the lambda captures by value.
    // Callers name Value explicitly because a lambda converts to the function pointer value_of
    // only when the parameter's type is already known.
    const std::string_view name = choice_name(field);
    return { name, shortened ? short_header : name, true, [=](const fighter_row& r) {
                const Value v = value_of(r);
                return std::string(shortened ? short_form_of(v) : table_word_of(v));
            } };
}

std::vector<column> choice_columns(const table_search& s, bool shortened)
{
    std::vector<column> columns;
    // A single height would repeat the same number on every row, so it gets no column.
    if (s.heights.size() > 1) {
        columns.push_back({ choice_name(choice_field::height), "hgt", false,
            [](const fighter_row& r) { return std::to_string(r.height); } });
    }
    // Applies the same rule to the item choices: a set of one item, or none, adds no column. The
    // column has been built by then and is simply dropped.
    const auto add = [&columns](item_set covered, column c) {
        if (item_count(covered) > 1) {
            columns.push_back(std::move(c));
        }
    };
    const table_choices& c = s.choices;
    add(c.cuts,
        choice_column<cut_level>(
            choice_field::cut, "cut", shortened, [](const fighter_row& r) { return r.cut; }));
    add(c.builds,
        choice_column<body_build>(
            choice_field::build, "bld", shortened, [](const fighter_row& r) { return r.build; }));
    add(c.templates,
        choice_column<fighter_template>(choice_field::which, "tmpl", shortened,
            [](const fighter_row& r) { return r.choice.which; }));
    add(c.biases,
        choice_column<stat_bias>(choice_field::bias, "bias", shortened,
            [](const fighter_row& r) { return r.choice.bias; }));
    add(c.kps, choice_column<kp_level>(choice_field::kp, "kp", shortened, [](const fighter_row& r) {
        return r.choice.kp;
    }));
    add(c.chns, choice_column<level>(choice_field::chn, "chn", shortened, [](const fighter_row& r) {
        return r.choice.chn;
    }));
    add(c.cnds, choice_column<level>(choice_field::cnd, "cnd", shortened, [](const fighter_row& r) {
        return r.choice.cnd;
    }));
    return columns;
}

std::vector<column> text_columns(const table_search& s, bool shortened)
{
    std::vector<column> columns = choice_columns(s, shortened);
    // Figures follow the choices and are there whatever the search covers. Their headings have no
    // short form, so shortening saves room in the choice columns only.
    for (const figure_words& f : figure_names) {
        columns.push_back({ f.spelling, f.heading, false, [field = f.value](const fighter_row& r) {
                               return std::to_string(figure(r.sheet, field));
                           } });
    }
    return columns;
}

std::vector<std::size_t> widths_of(
    const std::vector<column>& columns, const std::vector<fighter_row>& rows)
{
    std::vector<std::size_t> widths;
    for (const column& c : columns) {
        // Starting from the header keeps the heading whole when the cells are shorter, and gives a
        // usable width when there are no rows.
        std::size_t width = c.header.size();
        for (const fighter_row& row : rows) {
            width = std::max(width, c.cell(row).size());
        }
        widths.push_back(width);
    }
    return widths;
}

std::size_t total_width(const std::vector<std::size_t>& widths)
{
    // One space stands between neighbouring columns: widths 3, 5 and 4 take 12 characters and 2
    // spaces, 14 in all. The list must not be empty, or the unsigned subtraction would wrap;
    // text_columns supplies a column for each figure.
    std::size_t total = widths.size() - 1;
    for (const std::size_t w : widths) {
        total += w;
    }
    return total;
}

void append_line(std::string& out, const std::vector<column>& columns,
    const std::vector<std::size_t>& widths, const std::function<std::string(const column&)>& cell)
{
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string text = cell(columns[i]);
        // The width must be at least the text's size, because the subtraction is unsigned. This
        // holds as long as widths_of measured the same header and rows.
        const std::string padding(widths[i] - text.size(), ' ');
        line += i == 0 ? "" : " ";
        line += columns[i].left_aligned ? text + padding : padding + text;
    }
    // Drops the padding a left-aligned last column would leave. On a line of spaces only, npos + 1
    // wraps to 0 and the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
}

// The columns of the full names, or of the short ones when the full would not fit; their widths.
struct laid_out {
    std::vector<column> columns;
    std::vector<std::size_t> widths;
};

laid_out lay_out(const table_search& search, const std::vector<fighter_row>& rows)
{
    laid_out table { text_columns(search, false), {} };
    table.widths = widths_of(table.columns, rows);
    // A table of exactly 80 fits; from 81 the short names are used. Headers and cells both change
    // then, so the old widths no longer apply and are measured anew.
    if (total_width(table.widths) > line_width) {
        table.columns = text_columns(search, true);
        table.widths = widths_of(table.columns, rows);
    }
    return table;
}

} // namespace

text_table table_cells(const table_search& search, const std::vector<fighter_row>& rows)
{
    // The rows take part in the choice between full and short names, so the headings given here
    // match the printed table only for the same search and rows.
    const laid_out laid = lay_out(search, rows);
    text_table table;
    for (const column& c : laid.columns) {
        // A figure's column is keyed by its name exactly; the KP choice's is "kp".
        const std::optional<sort_field> field = find_figure(c.key);
        table.columns.push_back({ c.key, c.header, field && figure_name(*field) == c.key });
    }
    table.cells.reserve(rows.size());
    for (const fighter_row& row : rows) {
        std::vector<std::string>& cells = table.cells.emplace_back();
        for (const column& c : laid.columns) {
            cells.push_back(c.cell(row));
        }
    }
    return table;
}

std::string table_text(const table_search& search, const search_result& result)
{
    std::string out = search_statement(search, result);
    // The statement is still given, but no lone header line follows it.
    if (result.rows.empty()) {
        return out + std::string(no_match_note) + "\n";
    }
    const laid_out laid = lay_out(search, result.rows);
    const std::vector<column>& columns = laid.columns;
    const std::vector<std::size_t>& widths = laid.widths;
    // Room for the header and each row, with one newline per line: 3 rows at width 70 need at most
    // 4 × 71 = 284 bytes. Trimming can only make a line shorter.
    out.reserve(out.size() + (result.rows.size() + 1) * (total_width(widths) + 1));
    append_line(out, columns, widths, [](const column& c) { return std::string(c.header); });
    for (const fighter_row& row : result.rows) {
        append_line(out, columns, widths, [&row](const column& c) { return c.cell(row); });
    }
    return out;
}

} // namespace varnholt::planner
