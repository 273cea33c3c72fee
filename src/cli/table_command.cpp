#include "table_command.h"

#include "choices.h"
#include "entries.h"
#include "names.h"

#include <algorithm>
#include <array>
#include <functional>

namespace varnholt::cli {

std::vector<fighter_row> table_rows(
    std::int32_t status, std::int32_t height, int cut_index, int build_index)
{
    std::vector<fighter_row> rows;
    for (const fighter_choice& choice : all_choices()) {
        if (is_shown_as_chosen(choice)) {
            rows.push_back(make_row(status, height, cut_index, build_index, choice));
        }
    }
    return rows;
}

namespace {

std::int64_t figure(const fighter_row& row, sort_field field)
{
    const fighter_sheet& s = row.sheet;
    switch (field) {
    case sort_field::str:
        return s.stats.str;
    case sort_field::kp:
        return s.stats.kp;
    case sort_field::spd:
        return s.stats.spd;
    case sort_field::agl:
        return s.stats.agl;
    case sort_field::chn:
        return s.stats.chn;
    case sort_field::cnd:
        return s.stats.cnd;
    case sort_field::end:
        return s.end;
    case sort_field::stun:
        return s.stun;
    case sort_field::end_percent:
        return s.end_percent;
    case sort_field::scoring:
        return s.scoring;
    case sort_field::weight:
        return s.weight;
    }
    return 0;
}

bool is_rating(sort_field field)
{
    return field == sort_field::end || field == sort_field::stun || field == sort_field::end_percent
        || field == sort_field::scoring;
}

// "avg" keeps the text table inside 80 columns.
std::string_view short_level(level l)
{
    return l == level::average ? "avg" : level_name(l);
}

struct column {
    std::string_view header;
    bool left_aligned;
    std::function<std::string(const fighter_row&)> cell;
};

std::function<std::string(const fighter_row&)> number_of(sort_field field)
{
    return [field](const fighter_row& r) { return std::to_string(figure(r, field)); };
}

std::vector<column> text_columns()
{
    return {
        { "template", true,
            [](const fighter_row& r) { return std::string(template_name(r.choice.which)); } },
        { "bias", true,
            [](const fighter_row& r) { return std::string(bias_name(r.choice.bias)); } },
        { "kp", true, [](const fighter_row& r) { return std::string(kp_name(r.choice.kp)); } },
        { "chn", true,
            [](const fighter_row& r) { return std::string(short_level(r.choice.chn)); } },
        { "cnd", true,
            [](const fighter_row& r) { return std::string(short_level(r.choice.cnd)); } },
        { "STR", false, number_of(sort_field::str) },
        { "KP", false, number_of(sort_field::kp) },
        { "SPD", false, number_of(sort_field::spd) },
        { "AGL", false, number_of(sort_field::agl) },
        { "CHN", false, number_of(sort_field::chn) },
        { "CND", false, number_of(sort_field::cnd) },
        { "end", false, number_of(sort_field::end) },
        { "stun", false, number_of(sort_field::stun) },
        { "end%", false, number_of(sort_field::end_percent) },
        { "score", false, number_of(sort_field::scoring) },
        { "wgt", false, number_of(sort_field::weight) },
    };
}

void append_line(std::string& out, const std::vector<std::string>& cells,
    const std::vector<column>& columns, const std::vector<std::size_t>& widths)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string padding(widths[i] - cells[i].size(), ' ');
        line += i == 0 ? "" : " ";
        line += columns[i].left_aligned ? cells[i] + padding : padding + cells[i];
    }
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
}

std::string as_text(const std::vector<fighter_row>& rows, const entry_check& e,
    const table_request& wanted, std::size_t listed_of)
{
    const std::vector<column> columns = text_columns();
    std::vector<std::vector<std::string>> cells;
    std::vector<std::size_t> widths;
    std::vector<std::string> headers;
    for (const auto& c : columns) {
        headers.emplace_back(c.header);
        widths.push_back(c.header.size());
    }
    for (const auto& row : rows) {
        auto& line = cells.emplace_back();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            line.push_back(columns[i].cell(row));
            widths[i] = std::max(widths[i], line.back().size());
        }
    }
    std::string out = "Status " + std::to_string(e.status) + ", height " + std::to_string(e.height)
        + ", cut " + std::string(cut_name(wanted.cut_index)) + ", build "
        + std::string(build_name(wanted.build_index)) + ": "
        + (rows.size() < listed_of ? "top " + std::to_string(rows.size()) + " of " : "")
        + std::to_string(listed_of) + " fighters\n";
    append_line(out, headers, columns, widths);
    for (const auto& line : cells) {
        append_line(out, line, columns, widths);
    }
    return out;
}

std::string as_csv(const std::vector<fighter_row>& rows)
{
    std::string out(csv_header);
    for (const auto& row : rows) {
        append_csv_row(out, row);
    }
    return out;
}

std::string as_json(const std::vector<fighter_row>& rows)
{
    std::string out = "[";
    for (const auto& row : rows) {
        out += &row == &rows.front() ? "\n  {" : ",\n  {";
        append_json_members(out, row);
        out += "}";
    }
    return out + "\n]\n";
}

} // namespace

void sort_rows(std::vector<fighter_row>& rows, sort_field field)
{
    const bool highest_first = is_rating(field);
    std::stable_sort(rows.begin(), rows.end(), [=](const fighter_row& a, const fighter_row& b) {
        return highest_first ? figure(a, field) > figure(b, field)
                             : figure(a, field) < figure(b, field);
    });
}

std::string table_output(const table_request& wanted)
{
    const entry_check e = admitted_entries(wanted.status_text, wanted.height_text);
    std::vector<fighter_row> rows
        = table_rows(e.status, e.height, wanted.cut_index, wanted.build_index);
    const std::size_t listed_of = rows.size();
    if (wanted.sort) {
        sort_rows(rows, *wanted.sort);
    }
    if (wanted.top && static_cast<std::size_t>(*wanted.top) < rows.size()) {
        rows.resize(static_cast<std::size_t>(*wanted.top));
    }
    switch (wanted.format) {
    case output_format::csv:
        return as_csv(rows);
    case output_format::json:
        return as_json(rows);
    case output_format::text:
        break;
    }
    return as_text(rows, e, wanted, listed_of);
}

} // namespace varnholt::cli
