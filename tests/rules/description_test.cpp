// The description memo's text for the combinations that show each rule.

#include "choices.h"
#include "description.h"

#include <gtest/gtest.h>
#include <string>

using namespace varnholt;

namespace {

// Openings and closings of the texts, enough to tell every step apart.
const std::string slugger_main
    = "SLUGGER: Best Build: Very Heavy. These fighters specialise in tiring "
      "and KOing opponents with their large STR. Use tactics like 4B/9/7 "
      "(inside), then 5H/11/4 (inside) when they are tired to KO them.";
// Compared in full for the agile slugger with little KP, so it has to hold the whole main text up
// to its last full stop, and its spelling has to follow the program's text letter for letter.
const std::string agile_slugger
    = "AGILE SLUGGER: Best Build: Very Heavy. These are the most endurance "
      "efficent fighters in the game, that is, opponents will almost always "
      "have less endurance than you do.";
// The appended sentences here start with their own blank, so the expectations join them with a
// bare plus. Dropping the blank would make every comparison that uses the sentence fail.
const std::string little_kp_ko
    = " With a little KP, these fighters can KO their opponent more quickly.";
const std::string low_chin
    = " With lower chin there are more aps to go around on to other stats, but "
      "this make you more suseptable to flash KOs.";
const std::string high_chin
    = " With higher chin your opponent will need to use allout to flash KO you, "
      "but you will have less stats elsewhere.";
const std::string low_cnd
    = " Low conditioning will make you get tired quicker, but the rest of your "
      "stats will be higher.";
const std::string high_cnd
    = " High conditioning makes sure your fighter won't fatigue himself, but the "
      "rest of your stats will be lower.";
// Expected after both single sentences, and only where chin and conditioning are both high. Low
// chin with high conditioning ends on high_cnd instead.
const std::string both_high
    = " Try to avoid creating fighters will high CHN AND high CND, you will find "
      "that their other stats drop too much.";

// The defaults are the values that add no sentence and pick no variant for a slugger, so a test
// spells out only the choices it is about.
fighter_choice choose(fighter_template which, stat_bias bias = stat_bias::none,
    kp_level kp = kp_level::none, level chn = level::average, level cnd = level::average)
{
    // The values fill fighter_choice by position. Chin and conditioning share the type level, so
    // swapping them would still compile and quietly test the wrong sentences.
    return { which, bias, kp, chn, cnd };
}

// A text shorter than head simply compares unequal, since compare cuts its range at the end of the
// text. Position 0 is valid even for an empty text.
bool starts_with(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0;
}

bool ends_with(const std::string& text, const std::string& tail)
{
    // The size check has to come first. With a text of 3 characters and a tail of 5, the unsigned
    // subtraction would wrap to a huge position and compare would throw instead of answering
    // false.
    return text.size() >= tail.size()
        && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

// Full equality, not just a matching start: with no KP and average chin and conditioning, nothing
// may follow the main text.
TEST(Description, PlainSluggerIsTheMainTextAlone)
{
    EXPECT_EQ(compose_description(choose(fighter_template::slugger)), slugger_main);
}

// The bias picks the main text and the KP level adds a sentence to it. Equality over the whole
// result shows that exactly one blank separates the two and that nothing else is added.
TEST(Description, AppendedSentenceFollowsWithItsOwnBlank)
{
    EXPECT_EQ(
        compose_description(choose(fighter_template::slugger, stat_bias::agl, kp_level::a_little)),
        agile_slugger + little_kp_ko);
}

// The same slugger and bias as in the case above, but with a lot of KP. The KP text must take the
// place of the agile one, not follow it.
TEST(Description, LaterReplaceWipesOutEarlierText)
{
    const std::string text
        = compose_description(choose(fighter_template::slugger, stat_bias::agl, kp_level::a_lot));
    EXPECT_TRUE(starts_with(text, "KP SLUGGER Best Build: Very Heavy. Similar to a flasher"));
    // The check on the opening would still pass if the agile text were left somewhere further on,
    // so the whole text is searched for it.
    EXPECT_EQ(text.find("AGILE"), std::string::npos);
    EXPECT_TRUE(ends_with(text, "while wearing them down to KO."));
}

// One row of the table below. Only the two ends of the text are given, so wording in the middle of
// a main text can change without touching the rows.
struct composed_case {
    const char* name;
    fighter_choice choice;
    const char* opening; // how the main text begins
    // A std::string, since most rows with appended sentences build it by joining the constants
    // above. It often begins with the last words of the main text, which proves that the first
    // appended sentence follows directly.
    std::string tail; // the sentences after the main text, in order
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// composed_case. Without it a failing case would be printed as raw bytes.
void PrintTo(const composed_case& c, std::ostream* os)
{
    *os << c.name;
}

class Composed : public testing::TestWithParam<composed_case> { };

// The start shows which main text was chosen, and the end shows which sentences were added and in
// what order. The text itself is streamed into each failure, as the case's name alone would not
// show what went wrong.
TEST_P(Composed, MainTextThenTheSentencesThatApply)
{
    const composed_case& c = GetParam();
    const std::string text = compose_description(c.choice);
    EXPECT_TRUE(starts_with(text, c.opening)) << text;
    EXPECT_TRUE(ends_with(text, c.tail)) << text;
    // Exactly one main text: no other template's opening appears.
    EXPECT_EQ(text.find("Best Build"), text.rfind("Best Build")) << text;
}

// Appended sentences come in a fixed order: KP, chin, conditioning, then the warning about both
// being high. For example, the balanced fighter with a lot of KP and both levels high has no KP
// sentence, because KP already chose its main text, and ends with high_chin, high_cnd and
// both_high.
INSTANTIATE_TEST_SUITE_P(Rules, Composed,
    testing::Values(
        composed_case { "freak_clincher_little_kp_low_chin",
            choose(fighter_template::clincher, stat_bias::str, kp_level::a_little, level::low),
            "FREAK CLINCHER: Best Build: Very Heavy.  These fighters can ONLY use clinch",
            "efficient to appox 65%." + little_kp_ko + low_chin },
        composed_case { "kp_balanced_all_high",
            choose(fighter_template::balanced, stat_bias::spd, kp_level::a_lot, level::high,
                level::high),
            "KP BALANCED: Best Build: Very Heavy.  A bit of everything",
            "require a good KP manager to do so." + high_chin + high_cnd + both_high },
        composed_case { "counter_puncher_little_kp_low_cnd",
            choose(fighter_template::balanced, stat_bias::spd, kp_level::a_little, level::average,
                level::low),
            "COUNTER PUNCHER: Best Build: Very Light.  Balanced fighters",
            " With a little KP, balanced fighters can use stun tactics, and with enough KP can "
            "actually flash unsuspecting opponents the same way a KP dancer does."
                + low_cnd },
        composed_case { "agile_clincher", choose(fighter_template::clincher, stat_bias::agl),
            "AGILE CLINCHER: Best Build: Very Heavy.  ", "known for destroying careers." },
        composed_case { "kp_clincher_ignores_bias",
            choose(fighter_template::clincher, stat_bias::str, kp_level::a_lot),
            "KP CLINCHER: Best Build: Very Heavy.  ", "to use clinch effectively." },
        composed_case { "ropist_little_kp",
            choose(fighter_template::ropist, stat_bias::str, kp_level::a_little),
            "ROPIST: Best Build: Very Heavy.  ",
            " With a little KP, these fighters defensive capabilities rise immeasurably since an "
            "opponents allout attempt should leave you standing." },
        composed_case { "kp_ropist",
            choose(fighter_template::ropist, stat_bias::agl, kp_level::a_lot),
            "KP ROPIST: Best Build: Very Heavy.  ", "an attacking fighter anyway." },
        composed_case { "dancer_little_kp",
            choose(fighter_template::dancer, stat_bias::spd, kp_level::a_little),
            "DANCER: Best Build: Any.  ",
            " With a little KP allout attempts vs these fighters a little risky but it should "
            "leave "
            "you standing." },
        composed_case { "kp_dancer",
            choose(fighter_template::dancer, stat_bias::none, kp_level::a_lot),
            "KP DANCER: Best Build: Very Light.  ", "win them a fight on points." },
        composed_case { "kp_sissy",
            choose(fighter_template::sissy, stat_bias::str, kp_level::a_lot),
            "KP SISSY:  Best Build: Very Light. ", "a 4H/8/8 (counter) should KO him." },
        composed_case { "flasher_ignores_bias_and_little_kp",
            choose(fighter_template::flasher, stat_bias::agl, kp_level::a_little, level::high,
                level::low),
            "FLASHER: Best Build: Very Heavy. Masters of the first round KO",
            "the highest stun damage rating in the game." + high_chin + low_cnd },
        composed_case { "balanced", choose(fighter_template::balanced, stat_bias::agl),
            "BALANCED: Best Build: Very Heavy.  ", "between damage and score ratings." },
        composed_case { "low_chin_high_cnd_gets_no_warning",
            choose(
                fighter_template::dancer, stat_bias::none, kp_level::none, level::low, level::high),
            "DANCER: Best Build: Any.  ",
            "Usually tall and when using ring or outside have efficiency appox 80%." + low_chin
                + high_cnd }),
    [](const testing::TestParamInfo<composed_case>& param_info) {
        // The name becomes part of the test's name, so each row needs its own, made of letters,
        // digits and underscores only.
        return std::string(param_info.param.name);
    });

// Pins the length of the longest text in two steps: first that this one fighter reaches 770
// characters, then that no other choice goes beyond it. Any change of wording in this fighter's
// sentences changes the number in both places.
TEST(Description, LongestTextIsTheLittleKpSissyWithEverythingHigh)
{
    const std::string text = compose_description(choose(
        fighter_template::sissy, stat_bias::none, kp_level::a_little, level::high, level::high));
    EXPECT_EQ(text.size(), 770u);
    EXPECT_TRUE(
        starts_with(text, "SISSY:  Best Build: Very Light. These fighters have almost no STR."));
    EXPECT_TRUE(ends_with(text, high_chin + high_cnd + both_high));

    // Walks every choice there is, which also proves that each combination yields some text. The
    // ASSERT stops at the first empty one.
    std::size_t longest = 0;
    for (const fighter_choice& choice : all_choices()) {
        const std::string any = compose_description(choice);
        ASSERT_FALSE(any.empty());
        longest = std::max(longest, any.size());
    }
    EXPECT_EQ(longest, 770u);
}
