#pragma once

// The description of a fighter type with its playing advice, chosen by the radio buttons alone.
// Plain C++ so that every client shows the same words.

#include "fighter.h"

#include <string>

namespace varnholt {

// The whole text of the description memo after one pass.
std::string compose_description(const fighter_choice& choice);

} // namespace varnholt
