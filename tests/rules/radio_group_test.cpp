// Checking a button in its group: the one it unchecks loses its tab stop, the one it checks gains
// it, and the buttons that stay as they were keep their own flags.

#include "radio_group.h"
#include "tab_stops.h"

#include <gtest/gtest.h>
#include <map>

using namespace varnholt;

namespace {

struct state {
    bool checked;
    bool tab_stop;
    friend bool operator==(const state&, const state&) = default;
};

// The buttons as the table starts them, and how often each was set.
class table_buttons final : public radio_states {
public:
    std::map<std::string_view, state> states;
    std::map<std::string_view, int> sets;

    table_buttons()
    {
        for (const control_layout& c : form_layout()) {
            if (c.kind == control_kind::radio) {
                states[c.name] = { c.checked, starts_as_tab_stop(c) };
            }
        }
    }
    bool is_checked(const control_layout& b) const override { return states.at(b.name).checked; }
    bool is_tab_stop(const control_layout& b) const override { return states.at(b.name).tab_stop; }
    void set(const control_layout& b, bool checked, bool tab_stop) override
    {
        states[b.name] = { checked, tab_stop };
        ++sets[b.name];
    }
};

} // namespace

TEST(RadioGroup, CheckingMovesTheTabStopWithinTheGroupOnly)
{
    table_buttons buttons;
    check_in_group(buttons, layout_of("chn3"));
    EXPECT_EQ(buttons.states["chn3"], (state { true, true }));
    EXPECT_EQ(buttons.states["chn2"], (state { false, false }));
    EXPECT_EQ(buttons.states["chn1"], (state { false, false })); // stored as no tab stop
    EXPECT_EQ(buttons.states["cnd2"], (state { true, true }));
    EXPECT_EQ(buttons.sets, (std::map<std::string_view, int> { { "chn2", 1 }, { "chn3", 1 } }));

    // Back to the first: chn1 becomes a stop by being checked; chn2, untouched, stays without one.
    check_in_group(buttons, layout_of("chn1"));
    EXPECT_EQ(buttons.states["chn1"], (state { true, true }));
    EXPECT_EQ(buttons.states["chn2"], (state { false, false }));
    EXPECT_EQ(buttons.states["chn3"], (state { false, false }));
}

// A browser checks the clicked button before it reports the click: it still becomes the stop.
TEST(RadioGroup, AButtonTheToolkitCheckedAlreadyCountsAsBecomingChecked)
{
    table_buttons buttons;
    buttons.states["slugger"] = { true, false };
    check_in_group(buttons, layout_of("slugger"));
    EXPECT_EQ(buttons.states["slugger"], (state { true, true }));
    EXPECT_EQ(buttons.states["clincher"], (state { false, true }));
}
