/*
 * Builds a fighter's row from its entries and choices, and writes rows out as CSV text, JSON
 * members or words. CSV and JSON both draw the figures from figure_names, so a figure's name and
 * place are decided there. The append functions add to the end of the caller's string, and the
 * field and member helpers leave a comma behind them. Whoever finishes the line or object must
 * therefore write the last value without one, or take it off again.
 */
#include "fighter_row.h"

#include "vocabulary.h"

#include <array>
#include <charconv>
#include <utility>

namespace varnholt::planner {

fighter_row make_row(std::int32_t status, std::int32_t height, cut_level cut, body_build build,
    fighter_choice choice)
{
    // Only this copy gets the effective KP. The row returned keeps choice as it came, so a listing
    // shows the KP that was chosen while the sheet's figures may rest on another.
    fighter_choice computed = choice;
    computed.kp = effective_kp(choice);
    return { status, height, cut, build, choice,
        compute_sheet(status, { height, cut, build, computed }) };
}

void append_number(std::string& out, std::int64_t value)
{
    // The longest value, the lowest 64-bit one, takes 20 characters with its sign, so 24 suffice
    // and to_chars cannot run out of room. It writes no terminating null, so the end of the text
    // is result.ptr.
    std::array<char, 24> digits {};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), result.ptr);
}

namespace {

// Text goes out without CSV quoting, so it must hold no comma, quote or line break.
void append_field(std::string& out, std::string_view text)
{
    out += text;
    out += ',';
}

void append_field(std::string& out, std::int64_t value)
{
    append_number(out, value);
    out += ',';
}

} // namespace

void append_choice_fields(std::string& out, const fighter_choice& choice)
{
    append_field(out, spelling_of(choice.which));
    append_field(out, spelling_of(choice.bias));
    append_field(out, spelling_of(choice.kp));
    append_field(out, spelling_of(choice.chn));
    append_field(out, spelling_of(choice.cnd));
}

void append_figure_fields(std::string& out, const fighter_sheet& sheet)
{
    for (const figure_words& f : figure_names) {
        // The weight is skipped here and written last by append_csv_row, without a comma. That
        // agrees with csv_header only while weight is the last entry of figure_names.
        if (f.value != sort_field::weight) {
            append_field(out, figure(sheet, f.value));
        }
    }
}

void append_csv_row(std::string& out, const fighter_row& row)
{
    append_field(out, row.status);
    append_field(out, row.height);
    append_field(out, spelling_of(row.cut));
    append_field(out, spelling_of(row.build));
    append_choice_fields(out, row.choice);
    append_figure_fields(out, row.sheet);
    append_number(out, row.sheet.weight);
    out += '\n';
}

std::string choices_in_words(cut_level cut, body_build build, const fighter_choice& choice)
{
    // Each label carries its own leading comma, so the result can follow a name and height
    // directly, as in fighter_words. The template is left out, since the caller names it first.
    const std::pair<std::string_view, std::string_view> choices[]
        = { { ", cut ", spelling_of(cut) }, { ", build ", spelling_of(build) },
              { ", bias ", spelling_of(choice.bias) }, { ", KP ", spelling_of(choice.kp) },
              { ", CHN ", spelling_of(choice.chn) }, { ", CND ", spelling_of(choice.cnd) } };
    std::string out;
    for (const auto& [label, name] : choices) {
        out += label;
        out += name;
    }
    return out;
}

std::string rows_csv(const std::vector<fighter_row>& rows)
{
    std::string out(csv_header);
    for (const auto& row : rows) {
        append_csv_row(out, row);
    }
    return out;
}

std::string json_string(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr std::string_view hex = "0123456789abcdef";
            quoted += "\\u00";
            quoted += hex[static_cast<unsigned char>(c) >> 4];
            quoted += hex[static_cast<unsigned char>(c) & 0xf];
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string json_strings(const std::vector<std::string>& texts)
{
    std::string out = "[";
    for (const std::string& text : texts) {
        // The loop runs by reference, so an element's address tells whether it is the first, which
        // takes no comma. An empty vector gives "[]".
        out += &text == texts.data() ? "" : ",";
        out += json_string(text);
    }
    return out + ']';
}

namespace {

void append_member(std::string& out, std::string_view name, std::string_view text)
{
    out += json_string(name) + ":" + json_string(text) + ",";
}

void append_member(std::string& out, std::string_view name, std::int64_t value)
{
    out += json_string(name) + ":";
    append_number(out, value);
    out += ',';
}

} // namespace

// Unlike the CSV row, this takes the weight in its turn from figure_names. A caller that adds
// members afterwards must write the comma between first.
void append_json_members(std::string& out, const fighter_row& row)
{
    append_member(out, choice_name(choice_field::status), row.status);
    append_member(out, choice_name(choice_field::height), row.height);
    append_member(out, choice_name(choice_field::cut), spelling_of(row.cut));
    append_member(out, choice_name(choice_field::build), spelling_of(row.build));
    append_member(out, choice_name(choice_field::which), spelling_of(row.choice.which));
    append_member(out, choice_name(choice_field::bias), spelling_of(row.choice.bias));
    append_member(out, choice_name(choice_field::kp), spelling_of(row.choice.kp));
    append_member(out, choice_name(choice_field::chn), spelling_of(row.choice.chn));
    append_member(out, choice_name(choice_field::cnd), spelling_of(row.choice.cnd));
    for (const figure_words& f : figure_names) {
        append_member(out, f.spelling, figure(row.sheet, f.value));
    }
    out.pop_back(); // the last member takes no comma
}

} // namespace varnholt::planner
