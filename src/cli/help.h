#pragma once

#include <string>
#include <string_view>

namespace varnholt::cli {

extern const std::string_view general_help;

// The choices' spellings, defaults and short forms come from the vocabulary.
std::string fighter_help();
std::string table_help();
std::string all_help();
std::string what_if_help();
std::string standing_help();
std::string statuses_help();

} // namespace varnholt::cli
