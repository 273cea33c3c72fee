#pragma once

#include "domain.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace varnholt::cli {

// Receives the output in large pieces.
using write_function = std::function<void(std::string_view)>;

// Told how many of the (Status, height) pairs are done, out of how many.
using progress_function = std::function<void(std::size_t done, std::size_t total)>;

// Statuses 0 to 28, the last with a fighter of its own, by default; tests take a narrower band.
struct status_band {
    std::int32_t first = 0;
    std::int32_t last = highest_distinct_status;
};

// The CSV of `all`: the header, then one row per combination, Status outermost and CND
// innermost. Flasher rows keep the KP of the loop and carry the figures of KP "A lot".
void write_all(
    const write_function& write, const progress_function& progress = {}, status_band band = {});

} // namespace varnholt::cli
