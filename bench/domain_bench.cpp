// The whole admitted domain: once bare through the calculator, once as the CSV of `all`; and
// `table` searching the whole space of one Status, from scratch and over sheets kept.

#include "all_command.h"
#include "checked_benchmarks.h"
#include "domain_sweep.h"
#include "options.h"
#include "search.h"
#include "status_sheets.h"
#include "table_command.h"
#include "table_query.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace varnholt;
using namespace varnholt::bench;
using namespace varnholt::cli;

namespace {

// Every fighter of `all`, each with its sheet computed from scratch: 12,891,312 sheets.
void bare_sweep(benchmark::State& state)
{
    std::int64_t fighters = 0;
    for (auto _ : state) {
        std::int64_t checksum = 0;
        fighters = 0;
        for (std::int32_t status = 0; status <= highest_distinct_status; ++status) {
            for (const std::int32_t height : every_height) {
                for (const cut_level cut : every_cut) {
                    for (const body_build build : every_build) {
                        for (const fighter_choice& choice : every_choice) {
                            const fighter_sheet s
                                = compute_sheet(status, { height, cut, build, choice });
                            checksum += s.end + s.stun + s.end_percent + s.scoring + s.weight
                                + s.stats.cnd;
                            ++fighters;
                        }
                    }
                }
            }
        }
        benchmark::DoNotOptimize(checksum);
    }
    state.counters["fighters"] = static_cast<double>(fighters);
}

// Adds up a few figures of every fighter the sweep hands on.
struct checksum_visitor : domain_visitor {
    std::int64_t checksum = 0;
    std::int64_t fighters = 0;

    bool keep(const domain_block&, std::size_t, const fighter_sheet& s)
    {
        checksum += s.end + s.stun + s.end_percent + s.scoring + s.stats.cnd;
        return true;
    }
    void weigh(const domain_block&, body_build, std::size_t, std::int32_t weight)
    {
        checksum += weight;
        ++fighters;
    }
};

// The same fighters through the domain sweep, which computes each sheet once for the seven
// builds, which change the weight alone: stats and ratings 1,841,616 times, the weight
// 12,891,312 times.
void sweep_sharing_builds(benchmark::State& state)
{
    std::int64_t fighters = 0;
    for (auto _ : state) {
        checksum_visitor visitor;
        sweep_domain(domain_range {}, visitor);
        benchmark::DoNotOptimize(visitor.checksum);
        fighters = visitor.fighters;
    }
    state.counters["fighters"] = static_cast<double>(fighters);
}

// The CSV of `all`, handed to a writer that only counts the bytes.
void all_csv(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        write_all([&bytes](std::string_view chunk) { bytes += chunk.size(); });
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// Every height, cut and build at Status 15 (28 × 3 × 7 × 684 = 402,192 fighters) under two
// bounds, sorted, the best ten: from the command line to the finished text.
const std::vector<std::string_view> top_10_args { "table", "--status", "15", "--height", "any",
    "--cut", "any", "--build", "any", "--max", "weight=150", "--min", "CND=12", "--sort", "scoring",
    "--top", "10" };

void table_search_top_10(benchmark::State& state)
{
    const std::vector<std::string_view>& args = top_10_args;
    std::string out;
    for (auto _ : state) {
        out = table_output(std::get<table_request>(parse_command(args)));
        benchmark::DoNotOptimize(out);
    }
    // The statement, the header and ten rows.
    if (std::count(out.begin(), out.end(), '\n') != 12) {
        any_check_failed = true;
        state.SkipWithError("the search did not list ten fighters");
    }
}

// The same search over the Status's sheets kept from an earlier search, as the page searches
// again at every change of its plan.
void table_search_kept_sheets(benchmark::State& state)
{
    const planner::table_search search
        = planner::admitted_search(std::get<table_request>(parse_command(top_10_args)).query);
    const planner::status_sheets sheets(search.status);
    std::size_t matched = 0;
    for (auto _ : state) {
        matched = planner::search_table(search, &sheets).matched;
        benchmark::DoNotOptimize(matched);
    }
    state.counters["matched"] = static_cast<double>(matched);
}

} // namespace

BENCHMARK(bare_sweep)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(sweep_sharing_builds)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(all_csv)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(table_search_top_10)->Unit(benchmark::kMillisecond);
BENCHMARK(table_search_kept_sheets)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return run_checked_benchmarks(argc, argv);
}
