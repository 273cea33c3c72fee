// The page's markup is drawn from the layout table: every control, its place, its stored text,
// the error box and the live region, and the tab chain of the window.

#include "form_layout.h"
#include "page_markup.h"
#include "version.h"

#include <gtest/gtest.h>

using namespace varnholt;
using namespace varnholt::web;

TEST(PageMarkup, HoldsEveryControlAtItsPlace)
{
    const std::string html = page_markup();
    for (const control_layout& c : form_layout()) {
        const std::string id = "id=\"" + std::string(c.name) + '"';
        ASSERT_NE(html.find(id), std::string::npos) << c.name;
        EXPECT_EQ(html.find(id, html.find(id) + 1), std::string::npos) << "twice: " << c.name;
    }
    EXPECT_NE(
        html.find("style=\"left:272px;top:208px;height:21px;width:33px\""), std::string::npos);
    EXPECT_NE(html.find("maxlength=\"3\" value=\"0\" aria-description=\"0 or more\" tabindex=\"1\" "
                        "data-raises=\"input\""),
        std::string::npos);
    EXPECT_NE(html.find("<label id=\"Label7\" for=\"txtaps\""), std::string::npos);
    // A rating line's box reaches the window's right edge, whatever its caption's width.
    EXPECT_NE(html.find("<output id=\"lblscore\" class=\"at label rating\" "
                        "aria-labelledby=\"lblscore\" aria-live=\"off\" "
                        "style=\"left:136px;top:307px;height:13px;width:224px\""),
        std::string::npos);
    EXPECT_NE(html.find("<option>little heavy</option>"), std::string::npos);
    EXPECT_NE(
        html.find("These descriptions are only small, and \nto get a general"), std::string::npos);
    EXPECT_NE(html.find(">Varnholt v" VARNHOLT_VERSION "</div>"), std::string::npos);
    EXPECT_NE(html.find("aria-live=\"polite\""), std::string::npos);
}

TEST(PageMarkup, TabStopsFollowTheChainAndCheckedButtons)
{
    const std::string html = page_markup();
    EXPECT_EQ(chain_position("txtaps"), 1);
    EXPECT_EQ(chain_position("cnd3"), 24);
    // bias4 is checked; slugger, bias1, chn1 and cnd1 are no tab stops until checked.
    EXPECT_NE(html.find("id=\"bias4\" type=\"radio\" checked tabindex=\"15\""), std::string::npos);
    EXPECT_NE(html.find("id=\"slugger\" type=\"radio\" tabindex=\"-1\""), std::string::npos);
    EXPECT_NE(html.find("id=\"clincher\" type=\"radio\" tabindex=\"6\""), std::string::npos);
    EXPECT_NE(html.find("id=\"txtstr\" class=\"at entry\" type=\"text\" readonly tabindex=\"-1\""),
        std::string::npos);
}
