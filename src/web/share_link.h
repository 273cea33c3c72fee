#pragma once

// A fighter shared by link: the page's inputs in its address fragment, spelled as varnholt-cli
// spells them, e.g. "status=15&height=5&cut=normal&build=normal&template=slugger&bias=none&
// kp=none&chn=average&cnd=average".

#include "fighter.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnholt::web {

// The inputs as the controls hold them: the two entries' texts as typed, the lists' items and the
// checked buttons.
struct shared_inputs {
    std::string status;
    std::string height;
    cut_level cut = cut_level::low;
    body_build build = body_build::normal;
    fighter_choice choice;

    friend bool operator==(const shared_inputs&, const shared_inputs&) = default;
};

// The nine inputs as a link gives them, in its order: each key with its value's spelling.
std::vector<std::pair<std::string_view, std::string>> link_pairs(const shared_inputs& inputs);

std::string to_fragment(const shared_inputs& inputs);

// The page's whole address fragment, "#" and then the fighter's, the plan's and the open
// sections' parts that are not empty, joined by "&".
std::string address_fragment(
    std::string_view fighter, std::string_view plan, std::string_view open_sections);

// The inputs of a fragment (without its "#") that names all nine exactly once, with entries the
// user could have typed and the window admits; nothing for any other text. A plan's "plan." pairs
// (plan_query.h) and the open sections' pair (advice_sections.h) are no part of the fighter and
// are passed over.
std::optional<shared_inputs> from_fragment(std::string_view fragment);

} // namespace varnholt::web
