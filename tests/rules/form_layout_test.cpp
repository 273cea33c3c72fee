// The one table of the window's controls that every toolkit builds from.

#include "form_layout.h"
#include "tab_stops.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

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
}

TEST(FormLayout, RefusesANameItDoesNotHold)
{
    EXPECT_THROW(layout_of("no such control"), std::invalid_argument);
}

// The walk every window's suite holds when every button is a tab stop: if the table's tab places
// drift from it, this fails.
TEST(FormLayout, TabPlacesGiveTheWindowsWalk)
{
    const std::vector<std::string_view> walk { "txtaps", "txtheight", "cmbcuts", "cmbbuild",
        "slugger", "clincher", "ropist", "dancer", "sissy", "flasher", "balanced", "bias1", "bias2",
        "bias3", "bias4", "kp1", "kp2", "kp3", "chn1", "chn2", "chn3", "cnd1", "cnd2", "cnd3" };
    const auto chain = tab_chain();
    EXPECT_EQ(std::vector<std::string_view>(chain.begin(), chain.end()), walk);
    // Outputs and the memo keep places of their own, passed over as no tab stops; the group boxes
    // give theirs to their buttons.
    const auto order = tab_order();
    EXPECT_EQ(order.size(), 24u + 8u);
    EXPECT_EQ(order[4]->name, "txtstr");
    EXPECT_EQ(order.back()->name, "txtspd");
}

// Where siblings stack in the order they tab in: every control once, each group's buttons above
// their box and the box above the label it covers.
TEST(FormLayout, SiblingOrderHoldsEveryControlOnceAroundTheTabOrder)
{
    const auto siblings = sibling_order();
    EXPECT_EQ(std::set<const control_layout*>(siblings.begin(), siblings.end()).size(),
        form_layout().size());
    EXPECT_EQ(siblings.size(), form_layout().size());
    const auto place = [&siblings](std::string_view name) {
        return std::find(siblings.begin(), siblings.end(), &layout_of(name)) - siblings.begin();
    };
    EXPECT_LT(place("kp3"), place("gbkp"));
    EXPECT_EQ(place("gbkp") + 1, place("Label19"));
    EXPECT_LT(place("gbkp"), place("chn1"));
}

// Which label names which box, and how each box reads, the window's accessibility test holds.
TEST(FormLayout, LabelsThatNameBoxesAreLabels)
{
    for (const control_layout& c : form_layout()) {
        if (!c.label.empty()) {
            EXPECT_EQ(layout_of(c.label).kind, control_kind::label) << c.name;
        }
    }
}

// A button's flag changes only with its own checked state; at start a checked button is a stop.
TEST(TabStops, FollowTheButtonsOwnCheckedState)
{
    EXPECT_TRUE(tab_stop_after(false, false, true)); // checked: becomes a stop
    EXPECT_FALSE(tab_stop_after(true, true, false)); // unchecked: stops being one
    EXPECT_TRUE(tab_stop_after(true, false, false)); // untouched: keeps its flag
    EXPECT_FALSE(tab_stop_after(false, false, false));
    EXPECT_TRUE(starts_as_tab_stop(layout_of("bias4")));
    EXPECT_FALSE(starts_as_tab_stop(layout_of("slugger")));
    EXPECT_TRUE(starts_as_tab_stop(layout_of("clincher")));
}
