#pragma once

// The description of a fighter type with its playing advice, chosen by the radio buttons alone.
// Plain C++ so that every client shows the same words.

#include "fighter.h"

#include <string>

namespace varnholt {

// The radio buttons the description depends on.
struct description_choice {
    fighter_template which = fighter_template::slugger;
    stat_bias bias = stat_bias::none;
    kp_level kp = kp_level::none;
    level chn = level::average;
    level cnd = level::average;
};

// The whole text of the description memo after one pass.
std::string compose_description(const description_choice& choice);

} // namespace varnholt
