#pragma once

// Pinned fighters side by side: their choices and figures, and each figure's difference from the
// first fighter's.

#include "share_link.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace varnholt::web {

// "Slugger: Status 15, height 5, cut normal, build normal, bias none, KP none, CHN average,
// CND average", with the KP a Flasher is computed with.
std::string fighter_name(const shared_inputs& fighter);

// The most fighters pinned at once.
inline constexpr std::size_t pin_limit = 4;

// The fighters of the fragments, one a line, as JSON: {"fighters":[{"fragment","name"}...],
// "full":false,"rows":[{"name","cells":[...],"differences":[...]}...]}, the choices' rows first
// with no differences, then one row per figure whose first difference is empty and the others
// signed ("+3", "-12", "0"). A line that names no fighter, or one named before, is left out; past
// pin_limit the rest are, and "full" says so.
std::string compare_json(std::string_view fragments);

} // namespace varnholt::web
