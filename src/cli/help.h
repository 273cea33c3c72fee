#pragma once

#include <string_view>

namespace varnholt::cli {

extern const std::string_view general_help;
extern const std::string_view fighter_help;
extern const std::string_view table_help;
extern const std::string_view all_help;

} // namespace varnholt::cli
