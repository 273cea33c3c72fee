// The one table of the window's controls that every toolkit builds from.

#include "form_layout.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace varnholt;

TEST(FormLayout, HoldsFiftyFourControlsOfWhichTwentyFourRaiseTheRecalculation)
{
    const auto all = form_layout();
    EXPECT_EQ(all.size(), 54u);
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                  [](const control_layout& c) { return c.event != raises::nothing; }),
        24);
    std::set<std::string_view> seen;
    for (const control_layout& c : all) {
        EXPECT_TRUE(seen.insert(c.name).second) << "twice: " << c.name;
        EXPECT_TRUE(c.parent.empty() || seen.count(c.parent)) << c.name << " before its parent";
    }
}

TEST(FormLayout, TabChainVisitsEveryInputOnce)
{
    const auto chain = tab_chain();
    EXPECT_EQ(chain.size(), 24u);
    for (const std::string_view name : chain) {
        EXPECT_NE(layout_of(name).event, raises::nothing) << name;
    }
    EXPECT_EQ(layout_of("txtaps").max_length, 3);
    EXPECT_TRUE(layout_of("bias4").checked);
    EXPECT_THROW(layout_of("no such control"), std::invalid_argument);
}
