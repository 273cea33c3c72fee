/*
 * Checks calc_weight against a table of inputs and expected whole weights, several of them on or
 * just beside an integer.
 */
#include "weight.h"

#include <gtest/gtest.h>

using namespace varnholt;

struct weight_case {
    int str, agl, build_offset, hgt;
    std::int64_t weight;
};

TEST(CalcWeight, MatchesWorkedValues)
{
    const weight_case cases[] = {
        { 10, 10, 0, 0, 108 }, // exactly 108, not reduced by one
        { 10, 10, -3, 0, 101 },
        { 10, 10, 3, 0, 114 },
        { 15, 15, 0, 10, 169 },
        { 5, 5, 0, 0, 106 },
        { 10, 35, 0, 0, 81 }, // exactly 81
        { 5, 32, -1, 14, 135 }, // 134.9999934...: a fraction above 0.99999 rounds up
        { 25, 17, 0, 5, 142 },
    };
    for (const auto& c : cases) {
        // EXPECT rather than ASSERT: a wrong row is reported with its four inputs and the rows
        // after it still run.
        EXPECT_EQ(calc_weight(c.str, c.agl, c.build_offset, c.hgt), c.weight)
            << c.str << ", " << c.agl << ", " << c.build_offset << ", " << c.hgt;
    }
}
