// A fighter sheet against the composer and against other sheets. The sheets themselves are in the
// golden files (tests/cli/golden/fighter.txt).

#include "description.h"
#include "run_cli.h"

#include <gtest/gtest.h>

using namespace varnholt;

namespace {

// The composer is given only the five choices, without status or height, and its text must close
// the sheet after a blank line.
TEST(FighterText, DescriptionIsTheComposersWholeText)
{
    const cli_result result = run_cli({ "fighter", "--status", "9", "--height", "3", "--template",
        "clincher", "--bias", "agl", "--kp", "little", "--chn", "high", "--cnd", "high" });
    const std::string description = compose_description({ fighter_template::clincher,
        stat_bias::agl, kp_level::a_little, level::high, level::high });
    EXPECT_TRUE(result.out.ends_with("\n\n" + description + "\n")) << result.out;
}

TEST(FighterJson, AskingAFlasherForLessKpChangesNothing)
{
    const std::vector<std::string_view> base { "fighter", "--status", "12", "--height", "4",
        "--template", "flasher", "--bias", "spd", "--chn", "low", "--format", "json" };
    // Works on a copy of base, so each call adds its --kp to the same starting arguments.
    auto with_kp = [&](std::string_view kp) {
        std::vector<std::string_view> args = base;
        args.insert(args.end(), { "--kp", kp });
        return run_cli(args).out;
    };
    EXPECT_EQ(with_kp("none"), with_kp("lot"));
    EXPECT_EQ(with_kp("little"), with_kp("lot"));
}

TEST(FighterJson, StatusAbove28IsStatus28)
{
    auto sheet = [](std::string_view status) {
        const std::string out = run_cli({ "fighter", "--status", status, "--height", "10",
                                            "--template", "dancer", "--format", "json" })
                                    .out;
        // Compares only from the height key on, so whatever precedes it may differ between the two
        // statuses. If the key is absent, find gives npos and substr throws, which fails the test.
        return out.substr(out.find("\"height\""));
    };
    EXPECT_EQ(sheet("999"), sheet("28"));
    // Pins one figure, because two sheets that were wrong in the same way would still be equal.
    EXPECT_NE(sheet("999").find("\"T\":110,"), std::string::npos);
}

} // namespace
