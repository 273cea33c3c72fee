#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace varnholt::planner {

// What is wrong with a value of a query.
enum class query_fault {
    not_a_bound, // no FIELD=VALUE
    not_whole, // a bound's value or a height that is no whole number
    empty_item, // a list with an empty item
    no_first, // a range without its first end
    no_last, // a range without its last end
    backwards, // a range whose first end comes after its last
    unknown_name, // a name the list has not
    crossed, // a figure's least above its most
    not_a_count, // a number of rows that is not 1 or more
    missing, // an entry not given
    unknown_option,
};

// A value a query cannot take, with what each front-end needs to word it; what() holds the
// command line's words.
class query_error : public std::invalid_argument {
public:
    struct details {
        query_fault fault = query_fault::missing;
        std::string option; // "--height", "--min", ...
        std::string text; // the value as given
        std::string part; // what in it is at fault; of a crossed bound, its figure
        std::string other; // the names allowed, or a backwards range the right way round
        std::int64_t least = 0; // of a crossed bound
        std::int64_t most = 0;
    };

    query_error(const std::string& command_words, query_fault fault, std::string option,
        std::string text = {}, std::string part = {}, std::string other = {},
        std::int64_t least = 0, std::int64_t most = 0)
        : std::invalid_argument(command_words)
    {
        what_is_wrong.fault = fault;
        what_is_wrong.option = std::move(option);
        what_is_wrong.text = std::move(text);
        what_is_wrong.part = std::move(part);
        what_is_wrong.other = std::move(other);
        what_is_wrong.least = least;
        what_is_wrong.most = most;
    }

    const details& wrong() const { return what_is_wrong; }

private:
    details what_is_wrong;
};

} // namespace varnholt::planner
