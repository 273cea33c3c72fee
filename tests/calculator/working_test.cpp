/*
 * Checks the recorded working of a fighter sheet in two ways. The first sweeps a grid of inputs,
 * computes the sheet with compute_sheet and again with compute_worked_sheet, and compares the last
 * result recorded for a quantity with the plain figure, as text. The second takes hand-worked
 * fighters and looks for their steps, in order, inside the longer list the recorder returns. Both
 * depend on the order of the recorded steps, because a quantity such as CND or CHN can be worked
 * in several stages under one name.
 */
#include "choices.h"
#include "sheet.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace varnholt;

namespace {

// The last value the working gives a quantity.
std::string last_result(const std::vector<working_step>& steps, std::string_view quantity)
{
    std::string result;
    // Runs to the end instead of stopping at a match, since a later stage replaces an earlier one:
    // with CHN worked as 9, then 8, then 11, the answer is 11. A quantity with no step gives an
    // empty string.
    for (const working_step& s : steps) {
        if (s.quantity == quantity) {
            result = s.result;
        }
    }
    return result;
}

struct expected_step {
    std::string_view quantity;
    // Compared character for character, so the spacing, the brackets and the typographic − and ×
    // must be those the recorder writes. A view does not own its text; the cases below pass string
    // literals, which outlive them.
    std::string_view values;
    // In the cases below this is filled where one Round encloses the whole expression, as 24.51
    // before 25, and empty where Round covers only a part or is absent.
    std::string_view before_rounding;
    std::string_view result;
};

struct worked_case {
    // Becomes the last part of the test's name, so it must be unique in the suite and use only
    // letters, digits and underscores.
    const char* name;
    std::int32_t status;
    fighter_inputs in;
    std::vector<expected_step> steps; // in this order, among the others
};

// The Slugger of Status 15 (T 90), height 5, cut normal.
worked_case status_15_slugger(
    const char* name, const fighter_choice& choice, std::vector<expected_step> steps)
{
    return { name, 15, { 5, cut_level::normal, body_build::normal, choice }, std::move(steps) };
}

class WorkedByHand : public testing::TestWithParam<worked_case> { };

} // namespace

// Every figure's working ends at the figure itself, for every choice: the recorder runs the very
// operations the normal path runs.
TEST(Working, EndsAtEveryFigureOfTheNormalPath)
{
    for (const std::int32_t status : { 0, 8, 15, 28 }) {
        for (const std::int32_t height : { -2, 5, 25 }) {
            for (const fighter_choice& choice : all_choices()) {
                fighter_inputs in { height, cut_level::high, body_build::very_light, choice };
                // Settled before either computation, so both get the same KP level. The failure
                // message still names the template of the loop's own choice.
                in.choice.kp = effective_kp(choice);
                const fighter_sheet plain = compute_sheet(status, in);
                const worked_sheet worked = compute_worked_sheet(status, in);
                const std::vector<std::pair<std::string_view, std::int64_t>> figures {
                    { "T", plain.total_aps }, { "STR", plain.stats.str }, { "KP", plain.stats.kp },
                    { "SPD", plain.stats.spd }, { "AGL", plain.stats.agl },
                    { "CHN", plain.stats.chn }, { "CND", plain.stats.cnd }, { "end", plain.end },
                    { "stun", plain.stun }, { "end_percent", plain.end_percent },
                    { "scoring", plain.scoring }, { "weight", plain.weight }
                };
                for (const auto& [quantity, value] : figures) {
                    // Stops the whole test at the first mismatch, so one wrong operation does not
                    // flood the output with a failure for many inputs.
                    ASSERT_EQ(last_result(worked.steps, quantity), working_text(value))
                        << quantity << " of template " << static_cast<int>(choice.which)
                        << " at Status " << status << ", height " << height;
                }
                // The loop above reads only the steps; this ties in the sheet returned beside
                // them.
                ASSERT_EQ(worked.sheet.weight, plain.weight);
            }
        }
    }
}

// Fighters of the rules' own examples, worked out by hand.
TEST_P(WorkedByHand, TakesTheStepsOfTheRules)
{
    const worked_case& c = GetParam();
    const std::vector<working_step> steps = compute_worked_sheet(c.status, c.in).steps;
    // Index of the expected step still awaited. It moves on only at a match, so recorded steps
    // that a case leaves out are passed over, while an expected step out of order holds back those
    // after it.
    std::size_t next = 0;
    for (const working_step& s : steps) {
        // The name alone would not do: in slugger_cnd_high_chn_low the awaited CND is the one that
        // starts from 16, not the base step that produced that 16. The bounds test comes first
        // because recorded steps may follow the last expected one.
        if (next < c.steps.size() && s.quantity == c.steps[next].quantity
            && s.values == c.steps[next].values) {
            EXPECT_EQ(s.before_rounding, c.steps[next].before_rounding) << s.quantity;
            EXPECT_EQ(s.result, c.steps[next].result) << s.quantity;
            ++next;
        }
    }
    // The message is built only on failure, when next is below the size, so the index is valid
    // there. A wrong expression shows up here as a missing step, a wrong result in the checks
    // above.
    ASSERT_EQ(next, c.steps.size())
        << "missing: " << c.steps[next].quantity << " = " << c.steps[next].values;
}

// The cases cover stages that feed one another. With a lot of KP, 58 × 0.25 is exactly 14.5 and
// goes to the even 14; 20 / 3 less 0.49999 is 6.166677, so KP is 6 where plain rounding would give
// 7; and that 6 then lifts CHN from 8 to 8 + 3 = 11, under the cap of 18.
INSTANTIATE_TEST_SUITE_P(Examples, WorkedByHand,
    testing::Values(status_15_slugger("slugger_no_bias_no_kp", {},
                        {
                            { "bonus", "max(0, Trunc((15 − 4) / 2))", "", "5" },
                            { "T", "70 + 15 + 5", "", "90" },
                            { "CND", "Round((90 − 70) / 12) + 14", "", "16" },
                            { "CHN", "Round((90 − 70) / 20) + 9", "", "10" },
                            { "free APs", "90 − 10 − 16 − 5 − 2", "", "57" },
                            { "STR", "Round((57 × 0.43) × 1)", "24.51", "25" },
                            { "SPD", "Round((57 × 0.27) × 1)", "15.39", "15" },
                            { "KP", "0", "", "0" },
                            { "AGL", "90 − 10 − 16 − 5 − 2 − 25 − 0 − 15", "", "17" },
                            { "end", "Round(3.872983 × (25 × 17))", "1646.017922", "1646" },
                            { "D", "90 − 5 − 24", "", "61" },
                            { "scoring", "Round(4.123106 × (15 × 15))", "927.698766", "928" },
                            { "weight", "Round(142.220629 − 0.49999)", "141.720639", "142" },
                        }),
        status_15_slugger("slugger_cnd_high_chn_low",
            { fighter_template::slugger, stat_bias::none, kp_level::none, level::low, level::high },
            {
                { "CND", "16 + Round((90 − 30) / 40)", "", "18" },
                { "CHN", "10 − 1", "", "9" },
                { "free APs", "90 − 9 − 18 − 5 − 2", "", "56" },
            }),
        status_15_slugger("slugger_lot_of_kp_chn_low_ties_to_even",
            { fighter_template::slugger, stat_bias::none, kp_level::a_lot, level::low,
                level::average },
            {
                { "free APs", "90 − 9 − 16 − 5 − 2", "", "58" },
                { "SPD", "Round((58 × 0.25) × 1)", "14.5", "14" },
                { "KP", "Round(20 / 3 − 0.49999)", "6.166677", "6" },
                { "CND", "16 − 1", "", "15" },
                { "CHN", "9 − 1", "", "8" },
                { "CHN", "min(18, 8 + Trunc(6 / 2))", "", "11" },
                { "AGL", "90 − 11 − 15 − 5 − 2 − 20 − 6 − 14", "", "17" },
            }),
        status_15_slugger("slugger_str_bias",
            { fighter_template::slugger, stat_bias::str, kp_level::none, level::average,
                level::average },
            {
                { "STR bias multiplier", "1.1", "", "1.1" },
                { "STR", "Round((57 × 0.43) × 1.1)", "26.961", "27" },
                { "SPD", "Round((57 × 0.27) × 0.9)", "13.851", "14" },
                { "AGL", "90 − 10 − 16 − 5 − 2 − 27 − 0 − 14", "", "16" },
            }),
        // Status 0, HGT 0, cut low, SPD bias: the Flasher's prologue and its extra CND.
        worked_case { "flasher_spd_bias", 0,
            { 0, cut_level::low, body_build::normal,
                { fighter_template::flasher, stat_bias::spd, kp_level::a_lot } },
            {
                { "CND", "Round((70 − 70) / 20) + 6", "", "6" },
                { "free APs", "70 − 6 − 0 − 1", "", "63" },
                { "CND", "6 + 2", "", "8" },
                { "free APs", "63 − 2", "", "61" },
                { "STR", "Round((61 × 0.31) × 0.9)", "17.019", "17" },
                { "SPD", "Round((61 × 0.21) × 1.1)", "14.091", "14" },
                { "CHN", "(Round(61 × 0.25) − Round(0 / 35)) − Round((100 − 70) / 20)", "", "13" },
                { "KP", "Round(17 / 3 − 0.49999)", "5.166677", "5" },
                { "AGL", "61 − 17 − 5 − 14 − 13", "", "12" },
                { "end", "Round(3.741657 × (17 × 12))", "763.298107", "763" },
                { "scoring", "Round(3.464102 × (14 × 14))", "678.963917", "679" },
            } }),
    [](const auto& param_info) { return std::string(param_info.param.name); });
