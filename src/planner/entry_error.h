#pragma once

#include <stdexcept>

namespace varnholt::planner {

// An entry the window would refuse, with the window's own words.
class entry_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace varnholt::planner
