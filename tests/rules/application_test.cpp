// The text of the error box: the message with its full stop.

#include "application.h"

#include <gtest/gtest.h>
#include <string>

using namespace varnholt;

namespace {

// One message, the text the box must show for it, and a name for the test.
struct full_stop_case {
    const char* name;
    std::string message;
    std::string shown;
};

// GoogleTest finds this overload by argument type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const full_stop_case& c, std::ostream* os)
{
    *os << c.name;
}

class FullStop : public testing::TestWithParam<full_stop_case> { };

TEST_P(FullStop, IsAddedUnlessTheLastCharacterIsAFullStopOrLower)
{
    EXPECT_EQ(with_full_stop(GetParam().message), GetParam().shown);
}

// The dash and the slash are the codes directly below and above the full stop. The byte 0xa5 must
// count as higher, which holds only if it is compared as unsigned.
INSTANTIATE_TEST_SUITE_P(Messages, FullStop,
    testing::Values(full_stop_case { "conversion_error", "'5.' is not a valid integer value",
                        "'5.' is not a valid integer value." },
        full_stop_case { "invalid_operation", "Invalid floating point operation",
            "Invalid floating point operation." },
        full_stop_case { "already_a_full_stop", "Done.", "Done." },
        full_stop_case { "lower_code_than_a_full_stop", "ends in a dash-", "ends in a dash-" },
        full_stop_case { "higher_code_slash", "a/", "a/." },
        full_stop_case { "non_ascii_last_character", "ends in \xd9\xa5", "ends in \xd9\xa5." },
        full_stop_case { "empty", "", "" }),
    [](const testing::TestParamInfo<full_stop_case>& param_info) {
        // The returned name becomes part of the test's name, so it must be unique within the list.
        return std::string(param_info.param.name);
    });

} // namespace
