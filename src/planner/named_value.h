#pragma once

// The command line's own words beside the choices' (output formats, sort fields), read with the
// vocabulary's find_spelled, spelling_in and spelling_list.

#include "vocabulary.h"

#include <string_view>

namespace varnholt::planner {

template <typename Value> struct named_value {
    Value value;
    std::string_view spelling;
};

} // namespace varnholt::planner
