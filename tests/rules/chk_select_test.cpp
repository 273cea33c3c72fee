// The one recalculation over a window that records every write, in order.

#include "captions.h"
#include "chk_select.h"
#include "description.h"
#include "entry_checks.h"
#include "errors.h"
#include "radio_choices.h"
#include "sheet.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace varnholt;

namespace {

// A window with the start-up state whose writes land in a log, as does the program's check of a
// button, after which its click event runs the nested recalculation.
class recording_form final : public form_controls {
public:
    // Both entries are kept as raw text, so that a test can put in what is no number at all.
    std::u16string status = u"0";
    std::u16string height = u"0";
    // Item indices of the cut and the build list, in that order. The start values 0 and 3 mean low
    // cut and normal build, as the Flasher test expects.
    std::array<int, 2> items { 0, 3 };
    std::array<bool, 20> checked {};
    // One line for each write, program click and completed pass. Comparing the whole log checks
    // values and order at once, and also that nothing else was written.
    std::vector<std::string> log;

    // No template is checked at the start, which the "no_template" cases rely on. The four buttons
    // are set through check, so the log stays empty.
    recording_form()
    {
        for (const radio r : { radio::bias4, radio::kp1, radio::chn2, radio::cnd2 }) {
            check(r);
        }
    }

    // Checks a button and unchecks the others of its group, as a click does, without any event.
    void check(radio r)
    {
        const auto i = static_cast<std::size_t>(r);
        for (const auto& [first, last] : groups) {
            if (i >= first && i <= last) {
                // The end given to std::fill is one past the last button, hence the + 1. For kp3,
                // at index 13 in the group 11 to 13, all three are cleared and 13 is then set
                // below.
                std::fill(checked.begin() + first, checked.begin() + last + 1, false);
            }
        }
        checked[i] = true;
    }

    std::u16string text(entry_box which) const override
    {
        return which == entry_box::txtaps ? status : height;
    }
    int item_index(drop_down which) const override
    {
        return items[static_cast<std::size_t>(which)];
    }
    bool is_checked(radio which) const override { return checked[static_cast<std::size_t>(which)]; }
    void write(output_box which, const std::string& text) override
    {
        // Indexed by the enumeration's value, so the names must stand in its order. That is not
        // the order of writing: the weight is last here, yet it is logged after the ratings.
        constexpr const char* names[]
            = { "txtstr", "txtkp", "txtspd", "txtagl", "txtchn", "txtcnd", "txtwgt" };
        log.push_back(std::string(names[static_cast<std::size_t>(which)]) + "=" + text);
    }
    void write(rating_label which, const std::string& caption) override
    {
        constexpr const char* names[] = { "lbleff", "lblper", "lblscore" };
        log.push_back(std::string(names[static_cast<std::size_t>(which)]) + "=" + caption);
    }
    void write_memo(std::string_view text) override { log.push_back("Memo1=" + std::string(text)); }
    // Marks the button and logs the click, but starts no recalculation itself. Both passes in the
    // Flasher's log therefore come from within chk_select.
    void check_by_program(radio which) override
    {
        check(which);
        log.push_back(std::string(radio_names()[static_cast<std::size_t>(which)]) + " clicked");
    }
    void pass_completed() override { log.emplace_back("pass"); }

private:
    // First and last button of each group, in the enumeration's order.
    static constexpr std::array<std::pair<std::size_t, std::size_t>, 5> groups { { { 0, 6 },
        { 7, 10 }, { 11, 13 }, { 14, 16 }, { 17, 19 } } };
};

// The writes of one complete pass, as a window shows a fighter.
std::vector<std::string> pass_of(std::int32_t status, const fighter_inputs& in)
{
    // The expected texts come from the same rules and caption functions the program has, so these
    // tests hold which control gets which value and when, not the figures themselves.
    const fighter_sheet s = compute_sheet(status, in);
    return { "txtstr=" + std::to_string(s.stats.str), "txtkp=" + std::to_string(s.stats.kp),
        "txtspd=" + std::to_string(s.stats.spd), "txtagl=" + std::to_string(s.stats.agl),
        "txtchn=" + std::to_string(s.stats.chn), "txtcnd=" + std::to_string(s.stats.cnd),
        "lbleff=" + efficiency_caption(s.end, s.stun),
        "lblper=" + percentage_caption(s.end_percent), "lblscore=" + scoring_caption(s.scoring),
        "txtwgt=" + std::to_string(s.weight), "Memo1=" + compose_description(in.choice), "pass" };
}

// Flattens the parts in the order given, so an expected log can be put together from single lines
// and whole passes.
std::vector<std::string> joined(std::vector<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace

TEST(ChkSelect, WritesStatsRatingsWeightThenDescription)
{
    recording_form form;
    form.status = u"15";
    form.height = u"5";
    // Item 1 is the normal cut and item 6 the very heavy build. CHN is not touched, so it stays at
    // the average checked at the start.
    form.items = { 1, 6 };
    form.check(radio::slugger);
    form.check(radio::bias3);
    form.check(radio::kp2);
    form.check(radio::cnd3);
    chk_select(form);
    EXPECT_EQ(form.log,
        pass_of(15,
            { 5, cut_level::normal, body_build::very_heavy,
                { fighter_template::slugger, stat_bias::agl, kp_level::a_little, level::average,
                    level::high } }));
}

TEST(ChkSelect, FlasherChecksALotAndThePassNestedInsideWritesFirst)
{
    recording_form form;
    form.status = u"20";
    form.check(radio::flasher);
    chk_select(form);
    const std::vector<std::string> pass = pass_of(20,
        { 0, cut_level::low, body_build::normal,
            { fighter_template::flasher, stat_bias::none, kp_level::a_lot } });
    // The outer run finds KP None checked and checks "A lot". The nested pass writes all its lines
    // before the outer one goes on, and both show the same fighter: 1 click and two passes of 12
    // lines make 25.
    EXPECT_EQ(form.log, joined({ { "kp3 clicked" }, pass, pass }));
    EXPECT_TRUE(form.is_checked(radio::kp3));
    EXPECT_FALSE(form.is_checked(radio::kp1));

    // The log only grows, so it must be emptied before the second run can be compared by itself.
    form.log.clear(); // "A lot" is checked now: no nesting
    chk_select(form);
    EXPECT_EQ(form.log, pass);
}

// An empty log means that not even the memo is written. A log with just a memo line also shows
// that the pass was not completed, since "pass" is missing.
struct stop_case {
    const char* name;
    std::u16string status;
    std::u16string height;
    bool template_checked;
    std::vector<std::string> log;
};

// GoogleTest finds this by the argument's type and prints the case's name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const stop_case& c, std::ostream* os)
{
    *os << c.name;
}

class Stops : public testing::TestWithParam<stop_case> { };

TEST_P(Stops, WriteOnlyTheMemoOrNothing)
{
    const stop_case& c = GetParam();
    recording_form form;
    form.status = c.status;
    form.height = c.height;
    if (c.template_checked) {
        form.check(radio::dancer);
    }
    chk_select(form);
    EXPECT_EQ(form.log, c.log);
}

// The cases also fix the order of the checks. Status -1 with height 30 reports the APs, so Status
// is judged before height; 999 with 25 gets as far as the missing template, so that comes after
// both. "5." with an empty height stops silently, although "5." with a filled height is a
// conversion error.
INSTANTIATE_TEST_SUITE_P(Entries, Stops,
    testing::Values(stop_case { "empty_status", u"", u"0", true, {} },
        stop_case { "lone_minus", u"-", u"0", true, {} },
        stop_case { "minus_after_first_place", u"1-", u"0", true, {} },
        stop_case { "arabic_indic_digit", u"\u0665", u"0", true, {} },
        stop_case { "not_a_number_with_empty_height", u"5.", u"", true, {} },
        stop_case { "negative_status_first", u"-1", u"30", true, { "Memo1=Not enough APs" } },
        stop_case { "too_tall", u"5", u"26", true, { "Memo1=Too Tall" } },
        stop_case { "too_short", u"5", u"-3", true, { "Memo1=Too Short" } },
        stop_case { "no_template", u"0", u"0", false, { "Memo1=Please select a fighter type!" } },
        stop_case { "no_template_checked_after_entries", u"999", u"25", false,
            { "Memo1=Please select a fighter type!" } }),
    [](const testing::TestParamInfo<stop_case>& param_info) {
        return std::string(param_info.param.name);
    });

TEST(ChkSelect, ConversionErrorNamesTheFirstTextThatIsNoIntegerAndWritesNothing)
{
    // In the first pair both texts are bad and Status is the one named. In the second only the
    // height is bad, so it is named.
    const std::pair<std::u16string, std::u16string> entries[]
        = { { u"5.", u"1." }, { u"5", u"1." } };
    const char* const named[]
        = { "'5.' is not a valid integer value", "'1.' is not a valid integer value" };
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        recording_form form;
        form.check(radio::sissy);
        std::tie(form.status, form.height) = entries[i];
        try {
            chk_select(form);
            // Without this a run that throws nothing would skip the catch block, and its check of
            // the message with it.
            ADD_FAILURE() << "no conversion error for " << named[i];
        } catch (const conversion_error& e) {
            EXPECT_STREQ(e.what(), named[i]);
        }
        EXPECT_TRUE(form.log.empty());
    }
}

TEST(EntryText, IsQuotedAsUtf8EvenWithLoneSurrogates)
{
    // The text covers one, two and four byte forms: the digit 5, U+0665 as D9 A5, and U+1F94A, a
    // surrogate pair in UTF-16, as F0 9F A5 8A.
    EXPECT_EQ(utf8(u"5\u0665\U0001F94A"), "5\xd9\xa5\xf0\x9f\xa5\x8a");
    EXPECT_EQ(utf8(std::u16string { u'a', char16_t { 0xD83E } }), "a\xef\xbf\xbd");
}
