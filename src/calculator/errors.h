#pragma once

#include <stdexcept>
#include <string>

namespace varnholt {

// A text that is not a 32-bit decimal integer.
class conversion_error : public std::runtime_error {
public:
    explicit conversion_error(const std::string& text)
        : std::runtime_error("'" + text + "' is not a valid integer value")
    {
    }
};

// A square root of a negative number, or a result that is no integer at all.
class invalid_float_operation : public std::runtime_error {
public:
    invalid_float_operation()
        : std::runtime_error("Invalid floating point operation")
    {
    }
};

} // namespace varnholt
