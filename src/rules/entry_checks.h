#pragma once

// The checks of the Status and Height entries after their texts pass chk_number, and the words
// that say why a fighter cannot be built.

#include "domain.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace varnholt {

inline constexpr std::string_view not_enough_aps = "Not enough APs";
inline constexpr std::string_view too_tall = "Too Tall";
inline constexpr std::string_view too_short = "Too Short";
inline constexpr std::string_view no_template_checked = "Please select a fighter type!";

struct entry_check {
    std::string_view refusal; // empty when the fighter can be built
    std::int32_t status = 0;
    std::int32_t height = 0;

    bool admitted() const { return refusal.empty(); }
};

// Status converts and is not negative, then height converts and lies within its bounds; the
// first that fails gives the refusal. A text that is no integer throws conversion_error.
entry_check check_entries(std::string_view status_text, std::string_view height_text);

// An entry's text as UTF-8, the form every message quotes it in.
std::string utf8(std::u16string_view text);

// An entry's text as a 32-bit integer; conversion_error names the text otherwise.
std::int32_t StrToInt(std::u16string_view text);

} // namespace varnholt
