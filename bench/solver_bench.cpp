// Speed of the solver: single queries for light and heavy hands and a sweep over all 1820
// hands, for the fast solver and for the text-parsing reference it must match; and the
// grouping of a hand's solutions into essentially different ones.
// Run with --benchmark_repetitions=N --benchmark_report_aggregates_only=true for medians; the
// reference sweep takes seconds per run (filter it out with --benchmark_filter=-ReferenceSweep).

#include "core/bank/FourCardHands.h"
#include "core/solver/ReferenceSolver.h"
#include "core/solver/SolutionClasses.h"
#include "core/solver/SolveQuery.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

Hand handOf(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
            static_cast<int>(state.range(2)), static_cast<int>(state.range(3))};
}

void addHands(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"a", "b", "c", "d"});
    bench->Args({1, 2, 3, 4})->Args({3, 3, 8, 8})->Args({2, 2, 4, 6})->Args({1, 1, 1, 1});
}

void BM_SolveQuery(benchmark::State& state) {
    const Hand hand = handOf(state);
    for (auto _ : state) {
        SolveResult result = SolveQuery(hand);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_SolveQuery)->Apply(addHands)->Unit(benchmark::kMicrosecond);

void BM_SolveQuerySweep(benchmark::State& state) {
    const std::vector<Hand> hands = allFourCardHands();
    for (auto _ : state) {
        for (const Hand& hand : hands) {
            SolveResult result = SolveQuery(hand);
            benchmark::DoNotOptimize(result);
        }
    }
    state.counters["hands"] = static_cast<double>(hands.size());
}
BENCHMARK(BM_SolveQuerySweep)->Unit(benchmark::kMillisecond);

void BM_SolveQueryReference(benchmark::State& state) {
    const Hand hand = handOf(state);
    for (auto _ : state) {
        SolveResult result = solveQueryReference(hand);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_SolveQueryReference)->Apply(addHands)->Unit(benchmark::kMicrosecond);

void BM_SolveQueryReferenceSweep(benchmark::State& state) {
    const std::vector<Hand> hands = allFourCardHands();
    for (auto _ : state) {
        for (const Hand& hand : hands) {
            SolveResult result = solveQueryReference(hand);
            benchmark::DoNotOptimize(result);
        }
    }
}
BENCHMARK(BM_SolveQueryReferenceSweep)->Iterations(1)->Unit(benchmark::kMillisecond);

void addClassHands(benchmark::internal::Benchmark* bench) {
    addHands(bench);
    bench->Args({2, 4, 8, 10})->Args({6, 6, 6, 6});
}

void BM_SolutionClasses(benchmark::State& state) {
    const Hand hand = handOf(state);
    for (auto _ : state) {
        SolutionClasses classes(hand);
        benchmark::DoNotOptimize(classes);
    }
}
BENCHMARK(BM_SolutionClasses)->Apply(addClassHands)->Unit(benchmark::kMicrosecond);

// One hand after another: the mean time over all 1820 hands.
void BM_SolutionClassesEachHand(benchmark::State& state) {
    const std::vector<Hand> hands = allFourCardHands();
    std::size_t next = 0;
    for (auto _ : state) {
        SolutionClasses classes(hands[next]);
        benchmark::DoNotOptimize(classes);
        next = (next + 1) % hands.size();
    }
}
BENCHMARK(BM_SolutionClassesEachHand)->Iterations(1820)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
