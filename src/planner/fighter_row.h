#pragma once

// One fighter as the tool lists it: the entries, the choices and the computed sheet, with the
// CSV and JSON spellings that every command shares.

#include "choice_names.h"
#include "fighter.h"
#include "figures.h"
#include "sheet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt::planner {

// The choices' columns, then the figures'.
inline constexpr auto csv_header_text = [] {
    constexpr std::size_t size = [] {
        std::size_t n = 0;
        for (const std::string_view name : choice_field_names) {
            n += name.size() + 1;
        }
        for (const figure_words& f : figure_names) {
            n += f.spelling.size() + 1;
        }
        return n;
    }();
    std::array<char, size> text {};
    auto at = text.begin();
    const auto add = [&at](std::string_view name) {
        at = std::copy(name.begin(), name.end(), at);
        *at++ = ',';
    };
    for (const std::string_view name : choice_field_names) {
        add(name);
    }
    for (const figure_words& f : figure_names) {
        add(f.spelling);
    }
    text.back() = '\n'; // in place of the last comma
    return text;
}();
inline constexpr std::string_view csv_header { csv_header_text.data(), csv_header_text.size() };

struct fighter_row {
    std::int32_t status = 0;
    std::int32_t height = 0;
    cut_level cut = cut_level::low;
    body_build build = body_build::normal;
    fighter_choice choice;
    fighter_sheet sheet;
};

// Computes the sheet; a flasher is computed with KP "A lot", whatever choice.kp says.
fighter_row make_row(std::int32_t status, std::int32_t height, cut_level cut, body_build build,
    fighter_choice choice);

void append_number(std::string& out, std::int64_t value);

// "slugger,str,none,low,average,"
void append_choice_fields(std::string& out, const fighter_choice& choice);

// Every figure but the weight, each followed by a comma: the weight is left to the caller.
void append_figure_fields(std::string& out, const fighter_sheet& sheet);

// A design's cut, build and choices in words, each after a comma:
// ", cut normal, build normal, bias none, KP none, CHN average, CND average".
std::string choices_in_words(cut_level cut, body_build build, const fighter_choice& choice);

// One CSV line in the column order of csv_header.
void append_csv_row(std::string& out, const fighter_row& row);

// The CSV of these rows, header first.
std::string rows_csv(const std::vector<fighter_row>& rows);

// The members of a JSON object with the CSV's names, without the braces.
void append_json_members(std::string& out, const fighter_row& row);

// A JSON string literal, quotes included.
std::string json_string(std::string_view text);

// A JSON array of string literals, brackets included.
std::string json_strings(const std::vector<std::string>& texts);

} // namespace varnholt::planner
