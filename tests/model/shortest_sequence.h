#pragma once

// The shortest sequence found that still makes a window go wrong, for a failure report.

#include "random_actions.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace varnholt::model {

// Drops runs of actions, then single ones, for as long as the window still goes wrong and
// go_on() allows. failing_at(actions) replays them on a fresh window and gives the number of
// actions up to the first mismatch, or nothing when they all match.
template <typename FailingAt, typename GoOn>
std::vector<action> shortest_sequence(
    std::vector<action> actions, FailingAt&& failing_at, GoOn&& go_on)
{
    for (std::size_t chunk = actions.size() / 2; chunk >= 1 && go_on();) {
        bool dropped = false;
        for (std::size_t i = 0; i < actions.size() && actions.size() > 1 && go_on();) {
            std::vector<action> fewer(actions.begin(), actions.begin() + static_cast<long>(i));
            fewer.insert(fewer.end(),
                actions.begin() + static_cast<long>(std::min(i + chunk, actions.size())),
                actions.end());
            if (const std::optional<std::size_t> failed = failing_at(fewer)) {
                fewer.resize(*failed);
                actions = fewer;
                dropped = true;
            } else {
                i += chunk;
            }
        }
        if (!dropped) {
            chunk /= 2;
        }
    }
    return actions;
}

} // namespace varnholt::model
