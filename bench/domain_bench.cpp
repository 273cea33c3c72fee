// The whole admitted domain: once bare through the calculator, once as the CSV of `all`.

#include "all_command.h"
#include "choices.h"
#include "entry_checks.h"
#include "names.h"
#include "sheet.h"
#include "weight.h"

#include <benchmark/benchmark.h>
#include <cstdint>

using namespace varnholt;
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
                for (const auto& cut : cut_names) {
                    for (const auto& build : build_names) {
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
                for (const auto& cut : cut_names) {
                    for (const fighter_choice& choice : all_choices()) {
                        const fighter_sheet s
                            = compute_sheet(status, { height, cut.value, 3, choice });
                        checksum += s.end + s.stun + s.end_percent + s.scoring + s.stats.cnd;
                        for (const auto& build : build_names) {
                            checksum
                                += calc_weight(s.stats.str, s.stats.agl, build.value - 3, height);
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

} // namespace

BENCHMARK(bare_sweep)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(sweep_sharing_builds)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(all_csv)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
