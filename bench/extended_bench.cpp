// One extended operation at a time, on the software type and, where the compiler has it, the
// x87 long double: the cost behind the software back end's per-fighter figure.

#include "soft_extended.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstddef>
#include <limits>

using namespace varnholt;

namespace {

// Operands of the sizes the fighter rules meet: shares, products of stats, square roots of stats.
template <typename T> std::array<T, 256> operands()
{
    std::array<T, 256> values {};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = T(static_cast<double>(i % 97 + 3) * 0.37 + static_cast<double>(i) * 1.5);
    }
    return values;
}

template <typename T, typename Operation> void run(benchmark::State& state, Operation operation)
{
    const auto values = operands<T>();
    std::size_t i = 0;
    for (auto _ : state) {
        T result = operation(values[i % 256], values[(i + 1) % 256]);
        benchmark::DoNotOptimize(result);
        ++i;
    }
}

void soft_add(benchmark::State& s)
{
    run<soft_extended>(s, [](auto a, auto b) { return a + b; });
}
void soft_multiply(benchmark::State& s)
{
    run<soft_extended>(s, [](auto a, auto b) { return a * b; });
}
void soft_divide(benchmark::State& s)
{
    run<soft_extended>(s, [](auto a, auto b) { return a / b; });
}
void soft_sqrt(benchmark::State& s)
{
    run<soft_extended>(s, [](auto a, auto) { return square_root(a); });
}
void soft_round(benchmark::State& s)
{
    run<soft_extended>(s, [](auto a, auto) { return soft_extended(nearest_int64(a)); });
}

BENCHMARK(soft_add);
BENCHMARK(soft_multiply);
BENCHMARK(soft_divide);
BENCHMARK(soft_sqrt);
BENCHMARK(soft_round);

#if defined(__x86_64__) || defined(__i386__)
using x87 = long double;
static_assert(std::numeric_limits<x87>::digits == 64);

void x87_add(benchmark::State& s)
{
    run<x87>(s, [](auto a, auto b) { return a + b; });
}
void x87_multiply(benchmark::State& s)
{
    run<x87>(s, [](auto a, auto b) { return a * b; });
}
void x87_divide(benchmark::State& s)
{
    run<x87>(s, [](auto a, auto b) { return a / b; });
}
void x87_sqrt(benchmark::State& s)
{
    run<x87>(s, [](auto a, auto) { return std::sqrt(a); });
}
void x87_round(benchmark::State& s)
{
    run<x87>(s, [](auto a, auto) { return static_cast<x87>(std::llrint(a)); });
}

BENCHMARK(x87_add);
BENCHMARK(x87_multiply);
BENCHMARK(x87_divide);
BENCHMARK(x87_sqrt);
BENCHMARK(x87_round);
#endif

} // namespace

BENCHMARK_MAIN();
