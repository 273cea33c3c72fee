// The epilogue hands on each result as soon as it is known, so a failing rating leaves the later
// results unwritten.

#include "errors.h"
#include "sheet.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace varnholt;

namespace {

class recording_writer final : public epilogue_writer {
public:
    std::vector<std::string> received;

    void stats(const fighter_stats&) override { received.emplace_back("stats"); }
    void efficiency(std::int64_t, std::int64_t) override { received.emplace_back("efficiency"); }
    void percentage(std::int64_t) override { received.emplace_back("percentage"); }
    void scoring(std::int64_t) override { received.emplace_back("scoring"); }
    void weight(std::int32_t) override { received.emplace_back("weight"); }
};

std::vector<std::string> received_for(const fighter_stats& s)
{
    recording_writer writer;
    const fighter_inputs in { 5, cut_level::low, body_build::normal, {} };
    try {
        run_epilogue(s, 90, in, writer);
    } catch (const invalid_float_operation&) {
        writer.received.emplace_back("invalid floating point operation");
    }
    return writer.received;
}

} // namespace

TEST(Epilogue, WritesStatsThenEachRatingThenTheWeight)
{
    EXPECT_EQ(received_for({ 25, 0, 15, 17, 10, 16 }),
        (std::vector<std::string> { "stats", "efficiency", "percentage", "scoring", "weight" }));
}

TEST(Epilogue, AFailingRatingStopsTheResultsAfterIt)
{
    // A negative SPD fails at the first rating, a negative AGL at the scoring rating.
    EXPECT_EQ(received_for({ 25, 0, -1, 17, 10, 16 }),
        (std::vector<std::string> { "stats", "invalid floating point operation" }));
    EXPECT_EQ(received_for({ 25, 0, 15, -1, 10, 16 }),
        (std::vector<std::string> {
            "stats", "efficiency", "percentage", "invalid floating point operation" }));
}
