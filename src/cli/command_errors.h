#pragma once

#include "entry_error.h"

#include <stdexcept>
#include <string>

namespace varnholt::cli {

// The command line asks for something the tool does not offer: exit code 2.
class usage_error : public std::runtime_error {
public:
    usage_error(std::string command, const std::string& message)
        : std::runtime_error(message)
        , command_(std::move(command))
    {
    }
    const std::string& command() const { return command_; }

private:
    std::string command_;
};

// An entry the window would refuse, with the window's own words: exit code 1.
using planner::entry_error;

} // namespace varnholt::cli
