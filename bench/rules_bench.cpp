// SPDX-License-Identifier: MIT
// What each step of the rules costs: `make bench` prints every figure, and fails when the
// median of a whole confirmShow on a full card is over its bound of 50 microseconds.

#include "fakes.h"
#include "game.h"
#include "play.h"
#include "random_source.h"
#include "show_run.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace zf;

constexpr double kConfirmShowBoundMicroseconds = 50;
constexpr const char* kConfirmShowName = "confirmShow";

// A game on the card window with all 14 slots booked, at the largest venue.
GameState fullCard()
{
    test::SeededRandom random(test::kFixtureSeed);
    return test::fullCard(random, 5);
}

GameState hiring()
{
    GameState game;
    test::SeededRandom random(test::kFixtureSeed);
    bringItOn(game, random);
    chooseVenue(game, 5);
    return game;
}

void rollRosterBench(benchmark::State& state)
{
    Roster roster = Roster::withNames();
    ClockRandomSource random;
    for (auto _ : state) {
        rollRoster(roster, random);
        benchmark::DoNotOptimize(roster.wages.data());
    }
}
BENCHMARK(rollRosterBench)->Name("rollRoster");

void setupgridBench(benchmark::State& state)
{
    GameState game = hiring();
    for (auto _ : state) {
        game.ledger.setupgrid(game.roster, *game.venue);
        benchmark::DoNotOptimize(game.ledger.rows.data());
    }
}
BENCHMARK(setupgridBench)->Name("setupgrid");

// Each sort starts from the table in another order: by fee for the name sort, by name for the
// others, as a player's "Go" does.
void sortRowsBench(benchmark::State& state)
{
    const auto key = static_cast<SortKey>(state.range(0));
    GameState game = hiring();
    game.ledger.sortRows(key == SortKey::Name ? SortKey::Fee : SortKey::Name);
    const std::vector<HireRow> start = game.ledger.rows;
    for (auto _ : state) {
        state.PauseTiming();
        game.ledger.rows = start;
        state.ResumeTiming();
        game.ledger.sortRows(key);
        benchmark::DoNotOptimize(game.ledger.rows.data());
    }
    state.SetLabel(std::string(kSortKeyNames[static_cast<std::size_t>(key)]));
}
BENCHMARK(sortRowsBench)->Name("sortRows")->DenseRange(0, 3);

// One click on a row: hire, and the next click on it releases.
void toggleHireBench(benchmark::State& state)
{
    GameState game = hiring();
    int row = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(toggleHire(game, row).outcome);
        benchmark::DoNotOptimize(toggleHire(game, row).outcome);
        row = (row + 1) % kRosterSize;
    }
    state.SetItemsProcessed(2 * state.iterations());
    state.SetLabel("per item: one toggle");
}
BENCHMARK(toggleHireBench)->Name("toggleHire");

// The picker refill after a "Clear" on a card with half its matches booked.
void filllistBench(benchmark::State& state)
{
    GameState game = fullCard();
    for (int n = 1; n <= 3; ++n)
        clearMatch(game, n);
    for (auto _ : state) {
        game.card.filllist(game.ledger);
        benchmark::DoNotOptimize(game.card.List1.data());
    }
}
BENCHMARK(filllistBench)->Name("filllist");

void confirmShowBench(benchmark::State& state)
{
    GameState game = fullCard();
    ClockRandomSource random;
    for (auto _ : state) {
        game.phase = Phase::Card;
        benchmark::DoNotOptimize(confirmShow(game, random).outcome);
    }
}
BENCHMARK(confirmShowBench)->Name(kConfirmShowName)->Unit(benchmark::kMicrosecond)->Repetitions(9);

// The show run alone on a complete card: figures, matches and the whole report text.
void runShowBench(benchmark::State& state)
{
    GameState game = fullCard();
    ClockRandomSource random;
    for (auto _ : state) {
        runShow(game, random);
        benchmark::DoNotOptimize(game.report.text.data());
    }
}
BENCHMARK(runShowBench)->Name("building the report (runShow)");

// Prints as usual and keeps the median of confirmShow for the check at the end.
class BoundReporter final : public benchmark::ConsoleReporter {
public:
    explicit BoundReporter(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate
                && run.aggregate_name == "median" && run.run_name.function_name == kConfirmShowName)
                confirmShowMedian = run.GetAdjustedRealTime(); // in the run's microseconds
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::optional<double> confirmShowMedian;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BoundReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                 : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!reporter.confirmShowMedian)
        return 0; // filtered out
    const double median = *reporter.confirmShowMedian;
    const bool within = median <= kConfirmShowBoundMicroseconds;
    std::printf("\nconfirmShow on a full card: median %.2f us, bound %.0f us: %s\n", median,
                kConfirmShowBoundMicroseconds, within ? "within" : "OVER THE BOUND");
    return within ? 0 : 1;
}
