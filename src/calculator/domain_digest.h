#pragma once

// One number for every figure of the admitted domain, so that two builds of the calculator can be
// compared whole: each back end, each platform and the web page against the x87 unit's figures.

#include <cstdint>
#include <string>

namespace varnholt {

struct domain_digest {
    std::uint64_t value = 0;
    std::uint64_t figures = 0; // how many were folded in
};

// Folds T, the six stats and the four ratings of every choice, then its weight at every build,
// for every Status, height and cut of the whole domain (domain_range's defaults) in the sweep's
// order: 29 × 28 × 3 × 756 fighters of 11 + 7 figures.
domain_digest digest_domain();

// The digest as 16 lower-case hex digits.
std::string digest_hex(std::uint64_t digest);

} // namespace varnholt
