// The advice's answers at their edges: no fighter, a Status above the last that differs, a
// Flasher's forced KP and the choices each change belongs to.

#include "advice_json.h"

#include <gtest/gtest.h>

using namespace varnholt::web;

namespace {

std::string fighter(std::string_view status, std::string_view which)
{
    return "status=" + std::string(status) + "&height=0&cut=low&build=normal&template="
        + std::string(which) + "&bias=none&kp=none&chn=average&cnd=average";
}

bool has(const std::string& answer, std::string_view part)
{
    return answer.find(part) != std::string::npos;
}

} // namespace

TEST(AdviceAnswers, SayNoFighterForAFragmentThatNamesNone)
{
    for (const std::string& fragment : { std::string(), std::string("status=15"),
             fighter("15", "nobody"), fighter("", "slugger") }) {
        EXPECT_EQ(what_if_answer(fragment, ""), "{\"fighter\":false}") << fragment;
        EXPECT_EQ(working_answer(fragment), "{\"fighter\":false}") << fragment;
        EXPECT_EQ(statuses_answer(fragment), "{\"fighter\":false}") << fragment;
    }
}

TEST(AdviceAnswers, MarkTheLastStatusThatDiffersForAnyAboveIt)
{
    const std::string above = statuses_answer(fighter("40", "slugger"));
    EXPECT_TRUE(has(above, "\"status\":28,\"fragment\":\"status=28&"));
    EXPECT_TRUE(has(above, "\"current\":true"));
    const std::size_t current = above.find("\"current\":true");
    EXPECT_EQ(above.rfind("\"status\":", current), above.find("\"status\":28"));
}

TEST(AdviceAnswers, TieEachChangeToTheChoiceThatMakesIt)
{
    const std::string flasher = what_if_answer(fighter("9", "flasher"), "");
    EXPECT_TRUE(has(flasher,
        "\"name\":\"KP None\",\"line\":\"KP None: no change, as a Flasher always has \\\"A "
        "lot\\\"\""));
    EXPECT_TRUE(has(flasher, "\"control\":\"kp1\""));
    EXPECT_TRUE(has(flasher, "\"control\":\"slugger\""));
    EXPECT_TRUE(has(flasher, "\"control\":\"cmbcuts\""));
    EXPECT_TRUE(has(flasher, "\"control\":\"cmbbuild\""));
    // Height and Status are entries: no choice to point at.
    EXPECT_TRUE(has(flasher, "\"name\":\"Height 1\""));
    EXPECT_TRUE(has(flasher, "\"control\":\"\""));
    // Each control's description holds the lines of its changes: a list's, each item's in turn.
    EXPECT_TRUE(
        has(flasher, "\"kp1\":\"KP None: no change, as a Flasher always has \\\"A lot\\\"\""));
    const std::size_t cuts = flasher.find("\"cmbcuts\":\"Cut normal: ");
    ASSERT_NE(cuts, std::string::npos);
    EXPECT_LT(flasher.find("; Cut high: ", cuts), flasher.find("\",", cuts));
    // An unknown figure keeps the listing order.
    EXPECT_EQ(what_if_answer(fighter("9", "flasher"), "nonsense"), flasher);
}
