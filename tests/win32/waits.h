#pragma once

// How long the driver waits for wine and the window. Every wait ends as soon as what it waits for
// holds; these bounds are for a loaded two-core machine and are reached only when something is
// wrong.

#include <chrono>

namespace win32_test::waits {

// A fresh prefix's first start: wine fills the prefix and starts its services first.
inline constexpr auto first_start = std::chrono::minutes(5);
// A program run to its end (a registry change, the X server's start, wine's server stopping).
inline constexpr auto command = std::chrono::minutes(2);
// The probe's answer to one request: a report can cost the window dozens of messages.
inline constexpr auto answer = std::chrono::minutes(1);
// What the window shows after a click or key, and its end after it is asked to close.
inline constexpr auto settle = std::chrono::seconds(30);

} // namespace win32_test::waits
