#pragma once

#include <string_view>

namespace varnholt {

// The text check of an entry box: 0 acceptable (digits, "." anywhere, "-" only first, not a lone
// "-" or "."), 1 empty, 2 a lone "-" or ".", 3 any other character or a "-" after the first place.
// Only ASCII counts: other scripts' digits are other characters.
int chk_number(std::u16string_view text);

} // namespace varnholt
