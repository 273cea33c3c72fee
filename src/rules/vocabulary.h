#pragma once

// Every choice's words, one row per value in its list's top-to-bottom order: what the window
// shows, how the command line and share links spell it, and the 80-column table's short form.

#include "fighter.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace varnholt {

template <typename Value> struct choice_words {
    Value value;
    std::string_view caption; // the list item or the radio button's caption
    std::string_view spelling; // on the command line and in share links
    std::string_view short_form; // the text table's when the spellings do not fit in 80 columns
    std::string_view table_word = {}; // the text table's otherwise, where it is not the spelling
};

// clang-format off
inline constexpr std::array<choice_words<cut_level>, 3> cut_words { {
    { cut_level::low,    "low",    "low",    "lo" },
    { cut_level::normal, "normal", "normal", "nrm" },
    { cut_level::high,   "high",   "high",   "hi" },
} };

inline constexpr std::array<choice_words<body_build>, 7> build_words { {
    { body_build::very_light,   "very light",   "very-light",   "vl" },
    { body_build::light,        "light",        "light",        "l" },
    { body_build::little_light, "little light", "little-light", "ll" },
    { body_build::normal,       "normal",       "normal",       "n" },
    { body_build::little_heavy, "little heavy", "little-heavy", "lh" },
    { body_build::heavy,        "heavy",        "heavy",        "h" },
    { body_build::very_heavy,   "very heavy",   "very-heavy",   "vh" },
} };

inline constexpr std::array<choice_words<fighter_template>, 7> template_words { {
    { fighter_template::slugger,  "Slugger",  "slugger",  "slug" },
    { fighter_template::clincher, "Clincher", "clincher", "clin" },
    { fighter_template::ropist,   "Ropist",   "ropist",   "rope" },
    { fighter_template::dancer,   "Dancer",   "dancer",   "danc" },
    { fighter_template::sissy,    "Sissy",    "sissy",    "siss" },
    { fighter_template::flasher,  "Flasher",  "flasher",  "flas" },
    { fighter_template::balanced, "Balanced", "balanced", "bal" },
} };

inline constexpr std::array<choice_words<stat_bias>, 4> bias_words { {
    { stat_bias::str,  "STR (Strength)", "str",  "str" },
    { stat_bias::spd,  "SPD (Speed)",    "spd",  "spd" },
    { stat_bias::agl,  "AGL (Agility)",  "agl",  "agl" },
    { stat_bias::none, "No Bias",        "none", "none" },
} };

inline constexpr std::array<choice_words<kp_level>, 3> kp_words { {
    { kp_level::none,     "None",     "none",   "-" },
    { kp_level::a_little, "A little", "little", "+" },
    { kp_level::a_lot,    "A lot",    "lot",    "++" },
} };

// CHN and CND alike; "avg" keeps the text table narrow even at full width.
inline constexpr std::array<choice_words<level>, 3> level_words { {
    { level::low,     "Low",     "low",     "lo" },
    { level::average, "Average", "average", "avg", "avg" },
    { level::high,    "High",    "high",    "hi" },
} };
// clang-format on

// What FormCreate selects, and what the command line and share links take when not told.
inline constexpr cut_level first_cut = cut_level::low;
inline constexpr body_build first_build = body_build::normal;

// Each choice's rows, found by its type; words_of below is how they are read.
constexpr std::span<const choice_words<cut_level>> rows_for(cut_level)
{
    return cut_words;
}
constexpr std::span<const choice_words<body_build>> rows_for(body_build)
{
    return build_words;
}
constexpr std::span<const choice_words<fighter_template>> rows_for(fighter_template)
{
    return template_words;
}
constexpr std::span<const choice_words<stat_bias>> rows_for(stat_bias)
{
    return bias_words;
}
constexpr std::span<const choice_words<kp_level>> rows_for(kp_level)
{
    return kp_words;
}
constexpr std::span<const choice_words<level>> rows_for(level)
{
    return level_words;
}

// The rows of one choice: words_of<body_build>().
template <typename Value> constexpr std::span<const choice_words<Value>> words_of()
{
    return rows_for(Value {});
}

// A value's row; none for a value outside its list.
template <typename Value> constexpr const choice_words<Value>* find_words(Value value)
{
    const auto rows = words_of<Value>();
    const auto found = std::find_if(
        rows.begin(), rows.end(), [value](const auto& row) { return row.value == value; });
    return found == rows.end() ? nullptr : &*found;
}

template <typename Value> constexpr std::string_view caption_of(Value value)
{
    return find_words(value)->caption;
}

// The items of the list of that name ("cmbcuts" or "cmbbuild"), top to bottom.
std::vector<std::string_view> items_of_list(std::string_view list);

template <typename Value> constexpr std::string_view short_form_of(Value value)
{
    return find_words(value)->short_form;
}

template <typename Value> constexpr std::string_view table_word_of(Value value)
{
    const choice_words<Value>& row = *find_words(value);
    return row.table_word.empty() ? row.spelling : row.table_word;
}

// Lists hold their choices in the enumerations' order: a value is its item's index.
template <typename Value> constexpr int index_in_list(Value value)
{
    return static_cast<int>(value);
}

template <typename Value> constexpr Value value_at(int index)
{
    return static_cast<Value>(index);
}

// What follows reads any list of rows with a value and a spelling: the choices' and the command
// line's own (formats, sort fields).
template <typename Rows>
using spelled_value = std::remove_cvref_t<decltype(std::begin(std::declval<const Rows&>())->value)>;

template <typename Rows>
constexpr std::optional<spelled_value<Rows>> find_spelled(const Rows& rows, std::string_view text)
{
    for (const auto& row : rows) {
        if (row.spelling == text) {
            return row.value;
        }
    }
    return std::nullopt;
}

// "?" for a value outside the list.
template <typename Rows>
constexpr std::string_view spelling_in(const Rows& rows, spelled_value<Rows> value)
{
    for (const auto& row : rows) {
        if (row.value == value) {
            return row.spelling;
        }
    }
    return "?";
}

// "a, b, c": what an error message offers instead of a wrong value.
template <typename Rows> std::string spelling_list(const Rows& rows)
{
    std::string list;
    for (const auto& row : rows) {
        list += list.empty() ? "" : ", ";
        list += row.spelling;
    }
    return list;
}

template <typename Value> constexpr std::string_view spelling_of(Value value)
{
    return spelling_in(words_of<Value>(), value);
}

template <typename Value> constexpr std::optional<Value> parse_choice(std::string_view text)
{
    return find_spelled(words_of<Value>(), text);
}

} // namespace varnholt
