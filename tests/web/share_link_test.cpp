// A fighter in the page's address: written after each complete recalculation, read at start-up,
// and anything else ignored.

#include "advice_sections.h"
#include "plan_query.h"
#include "share_link.h"

#include <gtest/gtest.h>

using namespace varnholt;
using namespace varnholt::web;

namespace {

// A complete link, with all nine keys in the order to_fragment writes them. Several tests cut it
// at fixed places: the first 18 characters are status and height, the last 12 are "&cnd=average".
// A change to the text has to keep these in step.
const std::string slugger_15_5
    = "status=15&height=5&cut=normal&build=normal&template=slugger&bias=none&kp=none&chn=average"
      "&cnd=average";

} // namespace

TEST(ShareLink, WritesEveryInputAndReadsItBack)
{
    // Status and height are held as text, so 007 must come back with its zeros and not as 7.
    const shared_inputs balanced { "007", "-2", cut_level::high, body_build::very_heavy,
        { fighter_template::balanced, stat_bias::spd, kp_level::a_little, level::high,
            level::low } };
    const std::string fragment = to_fragment(balanced);
    EXPECT_EQ(fragment,
        "status=007&height=-2&cut=high&build=very-heavy&template=balanced&bias=spd&kp=little"
        "&chn=high&cnd=low");
    EXPECT_EQ(from_fragment(fragment), balanced);

    // The empty braces give a default fighter_choice, which has to equal what the link spells out:
    // slugger, no bias, no KP, average chin and conditioning.
    const shared_inputs slugger { "15", "5", cut_level::normal, body_build::normal, {} };
    EXPECT_EQ(from_fragment(slugger_15_5), slugger);
}

// The keys are all present but shuffled. Order is free, whereas a missing or repeated key makes
// the link invalid, as the malformed cases show.
TEST(ShareLink, ReadsThePairsInAnyOrder)
{
    const auto in = from_fragment("cnd=high&chn=low&kp=lot&bias=agl&template=flasher&build=light"
                                  "&cut=low&height=25&status=-0");
    // Stops the test when nothing was read, since the lines below look inside the optional.
    ASSERT_TRUE(in);
    EXPECT_EQ(in->status, "-0");
    EXPECT_EQ(in->height, "25");
    EXPECT_EQ(in->build, body_build::light);
    EXPECT_EQ(in->choice,
        (fighter_choice {
            fighter_template::flasher, stat_bias::agl, kp_level::a_lot, level::low, level::high }));
}

// Each parameter is a fragment that must yield no inputs at all. There is no partial result in
// which the readable keys are kept.
class IgnoredFragment : public testing::TestWithParam<std::string> { };

TEST_P(IgnoredFragment, GivesNoInputs)
{
    EXPECT_FALSE(from_fragment(GetParam())) << GetParam();
}

namespace {

// Gives the good link with one value exchanged, so a refusal can only come from that value. The
// key must be one of the nine in the link.
std::string with(std::string_view key, std::string_view value)
{
    std::string fragment = slugger_15_5;
    // For status the value starts at 0 + 6 + 1 = 7 and ends at the ampersand at 9, so "-1"
    // replaces the two characters "15".
    const std::size_t start = fragment.find(std::string(key) + '=') + key.size() + 1;
    const std::size_t end = fragment.find('&', start);
    // The last key, cnd, has no ampersand behind it. The length is then npos, which replaces
    // everything up to the end.
    return fragment.replace(start, end == std::string::npos ? end : end - start, value);
}

} // namespace

// clang-format off
INSTANTIATE_TEST_SUITE_P(Malformed, IgnoredFragment, testing::Values(
    "",
    "status=15",
    slugger_15_5 + "&",
    "&" + slugger_15_5,
    slugger_15_5 + "&status=15",
    slugger_15_5.substr(0, slugger_15_5.size() - 12) + "&chn=average",
    "status=15&height=5&cut=normal&build=normal&template=slugger&bias=none&kp=none&chn=average&cnd",
    "status=15&height=5&cut=normal&build=normal&template=slugger&bias=none&kp=none&chn=average&cnd=average&x=1",
    "Status=15&height=5&cut=normal&build=normal&template=slugger&bias=none&kp=none&chn=average&cnd=average",
    with("template", "Slugger"),
    with("build", "very light"),
    with("kp", "a-lot")));

// The heights 26 and -3 lie just outside the range from -2 to 25. Leading zeros are refused for
// the height, though status takes them: 007 is a valid status. The value %201 decodes to a blank
// and a 1, and the blank is what makes it invalid.
INSTANTIATE_TEST_SUITE_P(EntriesTheWindowRefuses, IgnoredFragment, testing::Values(
    with("status", "-1"),
    with("status", "1000"),
    with("status", "5."),
    with("status", ""),
    with("status", "+5"),
    with("status", "%201"),
    with("height", "26"),
    with("height", "-3"),
    with("height", "007"),
    with("height", "-")));

// The last string is built with its length, 19, because it contains a zero character. Without the
// length it would end there and become the plain "status=15", which is already tested above.
INSTANTIATE_TEST_SUITE_P(Hostile, IgnoredFragment, testing::Values(
    with("status", "<script>alert(1)</script>"),
    with("template", "%3Cscript%3Ealert(1)%3C/script%3E"),
    with("status", "%D9%A1%D9%A5"),                       // Arabic-Indic digits, as the address holds them
    with("status", "\xd9\xa1\xd9\xa5"),                   // and decoded
    with("status", std::string(100000, '1')),
    slugger_15_5 + std::string(200, ' '),
    std::string("status=15\0&height=5", 19)));
// clang-format on

namespace {

// The prefix keeps the plan's status and height apart from the fighter's keys of the same name, so
// both can share one fragment.
const std::string plan_link_pairs
    = "plan.status=15&plan.height=any&plan.min=cnd:12&plan.sort=scoring";

} // namespace

TEST(ShareLink, ReadsTheFighterAndThePlanApartInAnyOrder)
{
    const shared_inputs slugger { "15", "5", cut_level::normal, body_build::normal, {} };
    // The third fragment mixes the two parts: a plan key in front, then the fighter's first 18
    // characters, more plan keys, and the rest of the fighter. Neither reader may depend on its
    // keys standing together.
    for (const std::string& fragment :
        { slugger_15_5 + "&" + plan_link_pairs, plan_link_pairs + "&" + slugger_15_5,
            "plan.top=5&" + slugger_15_5.substr(0, 18) + "&plan.status=15&plan.height=5"
                + slugger_15_5.substr(18) }) {
        EXPECT_EQ(from_fragment(fragment), slugger) << fragment;
        EXPECT_FALSE(plan_from_fragment(fragment).empty()) << fragment;
    }
    // The plan comes back without its prefix, in a fixed key order and with defaults for what the
    // link left out, such as cut=low and top=20. The bound's key is respelled from cnd to CND.
    EXPECT_EQ(plan_from_fragment(slugger_15_5 + "&" + plan_link_pairs),
        "status=15&height=any&cut=low&build=normal&template=any&bias=any&kp=any&chn=any&cnd=any"
        "&min=CND:12&sort=scoring&top=20");
    // Each part may stand alone: a fighter without a plan gives an empty plan, and a plan without
    // a fighter gives no inputs.
    EXPECT_EQ(plan_from_fragment(slugger_15_5), "");
    EXPECT_FALSE(from_fragment(plan_link_pairs));
}

// The open sections below the window: written in the sections' order, unknown names dropped, and
// passed over by the fighter's and the plan's readers wherever the pair stands.
TEST(ShareLink, CarriesTheOpenSectionsBesideTheFighterAndThePlan)
{
    EXPECT_EQ(open_pair("statuses whatif nonsense"), "open=whatif.statuses");
    EXPECT_EQ(open_pair(""), "");
    EXPECT_EQ(open_sections("open=working.bogus.whatif&" + slugger_15_5),
        (std::vector<std::string> { "whatif", "working" }));
    EXPECT_TRUE(open_sections(slugger_15_5).empty());

    const shared_inputs slugger { "15", "5", cut_level::normal, body_build::normal, {} };
    for (const std::string& fragment : { slugger_15_5 + "&open=whatif",
             "open=working.standing&" + slugger_15_5 + "&" + plan_link_pairs,
             plan_link_pairs + "&open=&" + slugger_15_5 }) {
        EXPECT_EQ(from_fragment(fragment), slugger) << fragment;
        EXPECT_EQ(without_open_pair(fragment).find("open="), std::string::npos) << fragment;
    }
    EXPECT_FALSE(plan_from_fragment("open=whatif&" + slugger_15_5 + "&" + plan_link_pairs).empty());
    // A pair that only looks like it is no part of the fighter.
    EXPECT_FALSE(from_fragment(slugger_15_5 + "&opened=whatif"));
}

// The address joins what it holds; a part left empty leaves no "&".
TEST(ShareLink, JoinsTheAddressFromTheFighterThePlanAndTheOpenSections)
{
    EXPECT_EQ(address_fragment(slugger_15_5, plan_link_pairs, "open=whatif"),
        "#" + slugger_15_5 + "&" + plan_link_pairs + "&open=whatif");
    EXPECT_EQ(address_fragment("", plan_link_pairs, ""), "#" + plan_link_pairs);
    EXPECT_EQ(address_fragment("", "", "open=whatif"), "#open=whatif");
    EXPECT_EQ(address_fragment("", "", ""), "#");
}

// A link written by hand takes every form varnholt-cli table takes; the page's fields get the
// plan as they hold it: each set as the items to tick, each key once, table's defaults filled in.
struct hand_written_plan {
    // What a person may type, with ranges, repeated keys or encoded characters. The other member
    // is the single form it must be turned into: the range normal..high becomes normal,high, and a
    // set that names every item becomes any.
    std::string link;
    std::string fields;
};

class HandWrittenPlan : public testing::TestWithParam<hand_written_plan> { };

TEST_P(HandWrittenPlan, OpensAsTheFieldsHoldIt)
{
    const std::string fields = plan_from_fragment(slugger_15_5 + "&" + GetParam().link);
    EXPECT_EQ(fields, GetParam().fields);
    // The filled-in form must be stable: turned into a link and read again, it may not change any
    // more.
    EXPECT_EQ(plan_from_fragment(plan_link(fields)), fields) << "the page's own link reads back";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Forms, HandWrittenPlan, testing::Values(
    hand_written_plan { "plan.status=15&plan.height=5&plan.cut=normal..high&plan.build=light..normal,heavy",
        "status=15&height=5&cut=normal,high&build=light,little-light,normal,heavy&template=any&bias=any"
        "&kp=any&chn=any&cnd=any&top=20" },
    hand_written_plan { "plan.status=15&plan.height=0..3&plan.template=slugger,ropist..dancer&plan.bias=str"
        "&plan.kp=none..lot&plan.chn=low..average&plan.cnd=high..high",
        "status=15&height=0..3&cut=low&build=normal&template=slugger,ropist,dancer&bias=str&kp=any"
        "&chn=low,average&cnd=high&top=20" },
    // Bounds as --min spells them, any case; the sort in any case; a later value replaces.
    hand_written_plan { "plan.status=15&plan.height=any&plan.max=Weight=150&plan.min=cnd:12"
        "&plan.min=WEIGHT:100&plan.sort=SCORING&plan.cut=low&plan.cut=high&plan.top=all",
        "status=15&height=any&cut=high&build=normal&template=any&bias=any&kp=any&chn=any&cnd=any"
        "&min=weight:100&max=weight:150&min=CND:12&sort=scoring&top=all" },
    // Percent-encoded as a browser or a mail program may leave it.
    hand_written_plan { "plan.status=15&plan.height=-2%2E%2E1&plan.cut=low%2Cnormal&plan.top=007",
        "status=15&height=-2..1&cut=low,normal&build=normal&template=any&bias=any&kp=any&chn=any"
        "&cnd=any&top=7" }));
// clang-format on

TEST(HandWrittenPlan, IsTakenOnlyWhileItsFieldsReadBack)
{
    // Makes a list of the given number of fives with commas between them, 2 * count - 1 characters
    // long: 1799 for 900 and 1959 for 980. This brings the link close to the length limit with
    // values that are valid in themselves.
    const auto heights = [](int count) {
        std::string list = "5";
        for (int i = 1; i < count; ++i) {
            list += ",5";
        }
        return list;
    };
    // The shorter list leaves room for the defaults. Together with the case below it brackets the
    // limit, so a longer set of defaults or a new key may call for other counts.
    EXPECT_NE(plan_from_fragment("plan.status=15&plan.height=" + heights(900)), "");
    // Within the limit as written, beyond it once table's defaults are written out.
    EXPECT_EQ(plan_from_fragment("plan.status=15&plan.height=" + heights(980)), "");
}

// Each parameter is a plan with a fault, added to a link whose fighter is good.
class RefusedPlanPart : public testing::TestWithParam<std::string> { };

TEST_P(RefusedPlanPart, IsDroppedWholeAndTheFighterOpensAsUsual)
{
    const std::string fragment = slugger_15_5 + "&" + GetParam();
    EXPECT_EQ(plan_from_fragment(fragment), "") << fragment;
    // The result is compared with that of the link without a plan, so a bad plan may neither block
    // the fighter nor alter it.
    EXPECT_EQ(from_fragment(fragment), from_fragment(slugger_15_5));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Plans, RefusedPlanPart, testing::Values(
    "plan.status=15",                                   // no height
    "plan.status=15&plan.height=26",                    // too tall
    "plan.status=-1&plan.height=5",
    "plan.status=15&plan.height=5&plan.top=0",
    "plan.status=15&plan.height=5&plan.top=99999999999",
    "plan.status=15&plan.height=5&plan.min=cnd:20&plan.max=cnd:12",
    "plan.status=15&plan.height=5&plan.order=descending",
    "plan.status=15&plan.height=5&plan.cut=%3Cscript%3E",
    "plan.status=15&plan.height=5&plan.cut=%",
    "plan.status=15&plan.height=" + std::string(5000, '1'),
    "plan.status=15&plan.height=5&plan.=",
    "plan.=&plan."));
// clang-format on
