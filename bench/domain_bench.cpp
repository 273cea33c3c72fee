// The whole admitted domain: once bare through the calculator, once as the CSV of `all`; and
// `table` searching the whole space of one Status.

#include "all_command.h"
#include "checked_benchmarks.h"
#include "choices.h"
#include "entry_checks.h"
#include "options.h"
#include "sheet.h"
#include "table_command.h"
#include "vocabulary.h"
#include "weight.h"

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
        for (std::int32_t status = 0; status <= 28; ++status) {
            for (std::int32_t height = shortest_height; height <= tallest_height; ++height) {
                for (const auto& cut : cut_words) {
                    for (const auto& build : build_words) {
                        for (const fighter_choice& choice : all_choices()) {
                            const fighter_sheet s
                                = compute_sheet(status, { height, cut.value, build.value, choice });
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

// The same fighters, with each sheet computed once for the seven builds, which change the
// weight alone: stats and ratings 1,841,616 times, the weight 12,891,312 times.
void sweep_sharing_builds(benchmark::State& state)
{
    std::int64_t fighters = 0;
    for (auto _ : state) {
        std::int64_t checksum = 0;
        fighters = 0;
        for (std::int32_t status = 0; status <= 28; ++status) {
            for (std::int32_t height = shortest_height; height <= tallest_height; ++height) {
                for (const auto& cut : cut_words) {
                    for (const fighter_choice& choice : all_choices()) {
                        const fighter_sheet s = compute_sheet(
                            status, { height, cut.value, body_build::normal, choice });
                        checksum += s.end + s.stun + s.end_percent + s.scoring + s.stats.cnd;
                        for (const auto& build : build_words) {
                            checksum += calc_weight(
                                s.stats.str, s.stats.agl, build_offset(build.value), height);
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
void table_search_top_10(benchmark::State& state)
{
    const std::vector<std::string_view> args { "table", "--status", "15", "--height", "any",
        "--cut", "any", "--build", "any", "--max", "weight=150", "--min", "CND=12", "--sort",
        "scoring", "--top", "10" };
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

} // namespace

BENCHMARK(bare_sweep)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(sweep_sharing_builds)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(all_csv)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(table_search_top_10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return run_checked_benchmarks(argc, argv);
}
