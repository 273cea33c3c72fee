#pragma once

// One number for every fighter of the admitted domain, so that two builds of the calculator can
// be compared whole: the page's WebAssembly against the native program.

#include <cstdint>
#include <string>

namespace varnholt::web {

// Folds T, the six stats, the ratings and the weight of every fighter of `varnholt-cli all`
// (Status 0 to 28, every height, cut, build and choice: 12,891,312 fighters) into 64 bits.
std::uint64_t domain_digest();

// The digest as 16 lower-case hex digits.
std::string digest_hex(std::uint64_t digest);

} // namespace varnholt::web
