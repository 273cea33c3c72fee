/*
 * Checks that a string becomes an int only when the whole of it is an optional minus sign and
 * digits within 32 bits, and that the error thrown otherwise quotes the rejected text unchanged.
 */
#include "errors.h"
#include "str_to_int.h"

#include <gtest/gtest.h>
#include <string>

using namespace varnholt;

TEST(StrToInt, ReadsDecimalIntegers)
{
    // 2147483648 does not fit an int, so the lowest value is written as a difference.
    const std::pair<const char*, int> cases[]
        = { { "0", 0 }, { "-0", 0 }, { "000", 0 }, { "007", 7 }, { "15", 15 }, { "-1", -1 },
              { "999", 999 }, { "2147483647", 2147483647 }, { "-2147483648", -2147483647 - 1 } };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(str_to_int(text), value) << text;
    }
}

TEST(StrToInt, NamesTheTextItCannotRead)
{
    const char* cases[] = { "", "-", ".", "5.", ".5", "1.2", "-.", "..", " 5", "5 ", "+5", "1-",
        "--1", "abc", "2147483648", "-2147483649", "99999999999999999999" };
    for (const char* text : cases) {
        try {
            str_to_int(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const conversion_error& e) {
            EXPECT_EQ(
                std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}
