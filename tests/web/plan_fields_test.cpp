// The Plan view's fields as its script hands them over: the query made of them, the fields that
// show a refusal, and the fields filled from a link; and the chart drawn ready to set.

#include "fighter_fragment.h"
#include "plan_chart.h"
#include "plan_fields.h"

#include <gtest/gtest.h>

using namespace varnholt;
using namespace varnholt::web;

namespace {

// The fields in the form's order, a few of each kind.
const std::string form_fields = "text\tstatus\t\t\t15\n"
                                "text\theight\t\t\tany\n"
                                "select-one\tsort\t\t\t\n"
                                "text\ttop\t\t\t20\n"
                                "checkbox\tcut\t\t1\tlow\n"
                                "checkbox\tcut\t\t\tnormal\n"
                                "checkbox\tcut\t\t1\thigh\n"
                                "checkbox\tbuild\t\t\tlight\n"
                                "text\tmin\tCND\t\t12\n"
                                "text\tmax\tweight\t\t\n"
                                "text\tmin\tSTR\t\t";

} // namespace

TEST(PlanFields, MakeTheQueryAsTheyHoldIt)
{
    EXPECT_EQ(fields_query(read_fields(form_fields)),
        "status=15&height=any&top=20&cut=low%2Chigh&build=any&min=CND%3A12");
    // Typed text goes in as typed, encoded, a tab in it included.
    EXPECT_EQ(fields_query(read_fields("text\tstatus\t\t\t1 5&\t%\nselect-one\tsort\t\t\tAGL")),
        "status=1%205%26%09%25&sort=AGL");
    EXPECT_EQ(fields_query(read_fields("")), "");
}

TEST(PlanFields, ShowARefusalInEachFieldButBoxesAndEmptyBounds)
{
    const std::vector<plan_field> fields = read_fields(form_fields);
    EXPECT_EQ(refused_fields(fields, "status"), std::vector<std::size_t> { 0 });
    EXPECT_EQ(refused_fields(fields, "min"), std::vector<std::size_t> { 8 });
    EXPECT_EQ(refused_fields(fields, "sort"), std::vector<std::size_t> { 2 });
    EXPECT_TRUE(refused_fields(fields, "cut").empty());
}

TEST(PlanFields, TakeALinksPlanInEveryFormItWasWritten)
{
    const std::vector<plan_field> fields = read_fields(form_fields);
    EXPECT_EQ(fields_from_fragment("status=15&height=5&plan.status=9&plan.height=2..4"
                                   "&plan.cut=normal..high&plan.min=str=10&plan.sort=SCORING",
                  fields),
        (std::vector<std::string> {
            "9", "2..4", "scoring", "20", "", "1", "1", "", "", "", "10" }));
    for (const std::string_view passed_over :
        { "status=15&height=5", "plan.status=-1&plan.height=5", "plan.status=1&plan.status=2",
            "plan.status=1&plan.height=5&plan.x=1" }) {
        EXPECT_TRUE(fields_from_fragment(passed_over, fields).empty()) << passed_over;
        // A fragment without a plan opens the usual plan without a word; one with a plan it
        // passes over says so.
        EXPECT_EQ(unread_plan_note(passed_over).empty(), passed_over == "status=15&height=5")
            << passed_over;
    }
    EXPECT_EQ(unread_plan_note("plan.status=9&plan.height=2..4"), "");
}

namespace {

planner::chart_point point(std::int64_t x, std::int64_t y, std::size_t count)
{
    planner::chart_point p;
    p.x = x;
    p.y = y;
    p.count = count;
    p.first = planner::make_row(15, 5, cut_level::low, body_build::normal, {});
    return p;
}

} // namespace

TEST(PlanChartDrawing, PlacesEveryPointAndDrawsEachPlaceOnce)
{
    planner::search_chart chart;
    // Across 100 to 200, up 0 to 10000: the second point falls on the first's tenth of a pixel.
    chart.points
        = { point(100, 0, 2), point(100, 1, 1), point(150, 5000, 1), point(200, 10000, 3) };
    chart.matched = 7;
    chart.front = { 1, 2, 3 };
    const chart_drawing drawing
        = draw_chart(chart, planner::sort_field::weight, planner::sort_field::scoring);
    EXPECT_EQ(drawing.frame, "weight 100 200 scoring 0 10000");
    EXPECT_EQ(drawing.dots, "M34 196h0M173 102h0M312 8h0");
    EXPECT_EQ(drawing.points,
        (std::vector<double> { 100, 0, 2, 34, 196, 100, 1, 1, 34, 196, 150, 5000, 1, 173, 102, 200,
            10000, 3, 312, 8 }));
    EXPECT_NE(drawing.markup.find(R"(<path class="front" d="M34.0 196.0L173.0 102.0L312.0 8.0">)"),
        std::string::npos)
        << drawing.markup;
    EXPECT_NE(drawing.markup.find(R"(<text x="34" y="212" text-anchor="middle">100</text>)"),
        std::string::npos);
    EXPECT_TRUE(
        draw_chart({}, planner::sort_field::weight, planner::sort_field::end).markup.empty());
}

TEST(PlanChartDrawing, MarksAFighterWithinTheChartsRanges)
{
    const planner::fighter_row fighter
        = planner::make_row(15, 5, cut_level::low, body_build::normal, {});
    const std::string weight = std::to_string(fighter.sheet.weight);
    EXPECT_EQ(fighter_mark("weight " + weight + ' ' + weight + " weight 0 " + weight, fighter),
        R"(<circle class="chosen" cx="173.0" cy="8.0" r="6"></circle>)");
    EXPECT_EQ(fighter_mark("weight 0 1 scoring 0 1", fighter), "");
    EXPECT_EQ(fighter_mark("", fighter), "");
}
