// `all`: the header, the nesting order, the row count and rows the window can confirm.

#include "all_command.h"
#include "choices.h"
#include "fighter_row.h"
#include "vocabulary.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace varnholt;
using namespace varnholt::cli;
using namespace varnholt::planner;

namespace {

// Rows of one band of statuses, collected whole.
std::string all_of(status_band band)
{
    std::string text;
    write_all([&text](std::string_view chunk) { text += chunk; }, {}, band);
    return text;
}

const std::string& status_0_and_15()
{
    static const std::string text = all_of({ 0, 0 }) + all_of({ 15, 15 });
    return text;
}

bool has_line(const std::string& text, const std::string& line)
{
    return text.find("\n" + line + "\n") != std::string::npos;
}

TEST(All, StartsWithTheHeader)
{
    const std::string text = all_of({ 3, 3 });
    EXPECT_TRUE(text.starts_with("status,height,cut,build,template,bias,kp,chn,cnd,STR,KP,SPD,AGL,"
                                 "CHN,CND,end,stun,end_percent,scoring,weight\n"));
}

// Every row of a Status, in the stated nesting order, against the sheet computed on its own.
TEST(All, RowsFollowTheNestingOrderWithTheirOwnSheets)
{
    const std::string text = all_of({ 15, 15 });
    std::string expected(csv_header);
    for (std::int32_t height = -2; height <= 25; ++height) {
        for (const auto& cut : cut_words) {
            for (const auto& build : build_words) {
                for (const fighter_choice& choice : all_choices()) {
                    append_csv_row(expected, make_row(15, height, cut.value, build.value, choice));
                }
            }
        }
    }
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 28 * 3 * 7 * 756);
    EXPECT_TRUE(text == expected); // EXPECT_EQ would print 30 MB on failure
}

// The progress bar moves once per (Status, height) pair, in order, and ends full.
TEST(All, ReportsProgressOncePerStatusAndHeight)
{
    std::vector<std::pair<std::size_t, std::size_t>> reports;
    write_all([](std::string_view) {},
        [&reports](std::size_t done, std::size_t total) { reports.emplace_back(done, total); },
        { 14, 15 });
    ASSERT_EQ(reports.size(), 2U * 28);
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i], std::make_pair(i + 1, reports.size()));
    }
}

TEST(All, HoldsTheWindowsWorkedFighters)
{
    const std::string& text = status_0_and_15();
    EXPECT_TRUE(has_line(text,
        "15,5,normal,normal,slugger,none,none,average,average,25,0,15,17,10,16,1646,1646,79,928,"
        "142"));
    EXPECT_TRUE(has_line(
        text, "0,21,low,normal,clincher,str,none,average,average,19,0,6,0,9,14,0,-47,0,0,353"));
}

TEST(All, FlasherRowsKeepTheLoopsKpWithTheFiguresOfALot)
{
    const std::string& text = status_0_and_15();
    for (const char* kp : { "none", "little", "lot" }) {
        EXPECT_TRUE(has_line(text,
            std::string("0,0,low,normal,flasher,none,") + kp
                + ",average,average,20,6,13,10,14,6,721,1918,70,534,125"))
            << kp;
    }
}

// The whole domain, counted as it streams past; about a second in a Release build.
TEST(All, WholeDomainHas12891312RowsAndReportsProgressPerStatusAndHeight)
{
    std::size_t lines = 0;
    std::size_t last_done = 0;
    std::size_t reports = 0;
    write_all(
        [&lines](std::string_view chunk) {
            lines += static_cast<std::size_t>(std::count(chunk.begin(), chunk.end(), '\n'));
        },
        [&](std::size_t done, std::size_t total) {
            EXPECT_EQ(done, last_done + 1);
            EXPECT_EQ(total, 29u * 28u);
            last_done = done;
            ++reports;
        });
    EXPECT_EQ(lines, 1u + 12'891'312u);
    EXPECT_EQ(reports, 29u * 28u);
}

} // namespace
