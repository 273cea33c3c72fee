// One fighter sheet per output format, held against the figures the window shows.

#include "description.h"
#include "run_cli.h"

#include <gtest/gtest.h>

using namespace varnholt;

namespace {

const std::string slugger_text
    = "SLUGGER: Best Build: Very Heavy. These fighters specialise in tiring and KOing opponents "
      "with their large STR. Use tactics like 4B/9/7 (inside), then 5H/11/4 (inside) when they "
      "are tired to KO them.";

TEST(FighterText, ShowsTheWindowsFiguresCaptionsAndDescription)
{
    const cli_result result = run_cli({ "fighter", "--status", "15", "--height", "5", "--cut",
        "normal", "--template", "slugger" });
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out,
        "slugger: Status 15, height 5, cut normal, build normal, bias none, KP none, CHN average, "
        "CND average\n"
        "T: 90\nSTR: 25\nKP: 0\nSPD: 15\nAGL: 17\nCHN: 10\nCND: 16\nWeight: 142\n"
        "Damage Efficiency (End/Stun): 1646/1646\n"
        "Damage Efficiency% (End): 79%\n"
        "Scoring Rating: 928\n"
        "\n" + slugger_text
            + "\n");
}

TEST(FighterText, NegativeStunKeepsItsSign)
{
    const cli_result result = run_cli({ "fighter", "--status", "0", "--height", "21", "--template",
        "clincher", "--bias", "str" });
    EXPECT_NE(result.out.find("\nDamage Efficiency (End/Stun): 0/-47\n"), std::string::npos)
        << result.out;
}

TEST(FighterText, DescriptionIsTheComposersWholeText)
{
    const cli_result result = run_cli({ "fighter", "--status", "9", "--height", "3", "--template",
        "clincher", "--bias", "agl", "--kp", "little", "--chn", "high", "--cnd", "high" });
    const std::string description = compose_description({ fighter_template::clincher,
        stat_bias::agl, kp_level::a_little, level::high, level::high });
    EXPECT_TRUE(result.out.ends_with("\n\n" + description + "\n")) << result.out;
}

TEST(FighterJson, ShowsTheWindowsFiguresWithFlasherForcedToALotOfKp)
{
    const cli_result result = run_cli({ "fighter", "--status", "0", "--height", "0", "--template",
        "flasher", "--format", "json" });
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out,
        "{\"status\":0,\"height\":0,\"cut\":\"low\",\"build\":\"normal\",\"template\":\"flasher\","
        "\"bias\":\"none\",\"kp\":\"lot\",\"chn\":\"average\",\"cnd\":\"average\","
        "\"STR\":20,\"KP\":6,\"SPD\":13,\"AGL\":10,\"CHN\":14,\"CND\":6,"
        "\"end\":721,\"stun\":1918,\"end_percent\":70,\"scoring\":534,\"weight\":125,\"T\":70,"
        "\"efficiency_caption\":\"Damage Efficiency (End/Stun): 721/1918\","
        "\"percent_caption\":\"Damage Efficiency% (End): 70%\","
        "\"scoring_caption\":\"Scoring Rating: 534\","
        "\"description\":\""
            + compose_description({ fighter_template::flasher, stat_bias::none, kp_level::a_lot,
                level::average, level::average })
            + "\"}\n");
}

TEST(FighterJson, AskingAFlasherForLessKpChangesNothing)
{
    const std::vector<std::string_view> base { "fighter", "--status", "12", "--height", "4",
        "--template", "flasher", "--bias", "spd", "--chn", "low", "--format", "json" };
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
        return out.substr(out.find("\"height\""));
    };
    EXPECT_EQ(sheet("999"), sheet("28"));
    EXPECT_NE(sheet("999").find("\"T\":110,"), std::string::npos);
}

} // namespace
