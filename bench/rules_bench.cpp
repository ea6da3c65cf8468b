// What each step of the rules costs, and what a show costs against the floor of its own
// random draws and report text: `make bench` prints every figure and the ratio.

#include "game.h"
#include "random_source.h"
#include "show_run.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace zf;

class SilentBox final : public MessageBox {
public:
    Answer show(std::string_view, Buttons) override { return Answer::Yes; }
};

// Counts the draws of whatever it is handed to.
class CountingRandom final : public RandomSource {
public:
    double randomFraction() override
    {
        ++draws;
        return m_clock.randomFraction();
    }
    long draws = 0;

private:
    ClockRandomSource m_clock;
};

// A game on the card window with all 14 slots booked, at the largest venue.
GameState fullCard()
{
    GameState game;
    ClockRandomSource random;
    SilentBox box;
    bringItOn(game, random);
    chooseVenue(game, 5);
    sortRows(game, SortKey::Fee);
    for (int row = 0; row < kShowSize; ++row)
        toggleHire(game, row, box);
    confirmHires(game, box);
    for (int n = 1; n <= kMatchCount; ++n) {
        for (Side side : {Side::A, Side::B}) {
            openSlot(game, slotCode(n, side));
            pickPerformer(game, 0);
        }
    }
    return game;
}

GameState hiring()
{
    GameState game;
    ClockRandomSource random;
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
    SilentBox box;
    int row = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(toggleHire(game, row, box));
        benchmark::DoNotOptimize(toggleHire(game, row, box));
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
    SilentBox box;
    for (auto _ : state) {
        game.phase = Phase::Card;
        benchmark::DoNotOptimize(confirmShow(game, random, box));
    }
}
BENCHMARK(confirmShowBench)->Name("confirmShow");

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

// The floor under a show: as many clock-seeded draws as a show makes, and its report text
// appended line by line to an empty string.
struct ShowFloor {
    long draws = 0;
    std::vector<std::string> lines;
};

ShowFloor measureFloor()
{
    GameState game = fullCard();
    CountingRandom counting;
    SilentBox box;
    constexpr int kShows = 200;
    for (int i = 0; i < kShows; ++i) {
        game.phase = Phase::Card;
        confirmShow(game, counting, box);
    }
    ShowFloor floor;
    floor.draws = (counting.draws + kShows / 2) / kShows;
    const std::string& text = game.report.text;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        floor.lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return floor;
}

void showFloorBench(benchmark::State& state)
{
    const ShowFloor floor = measureFloor();
    ClockRandomSource random;
    for (auto _ : state) {
        double sum = 0;
        for (long i = 0; i < floor.draws; ++i)
            sum += random.randomFraction();
        benchmark::DoNotOptimize(sum);
        std::string report;
        for (const std::string& line : floor.lines) {
            report += line;
            report += "\r\n";
        }
        benchmark::DoNotOptimize(report.data());
    }
    state.SetLabel(std::to_string(floor.draws) + " draws + " + std::to_string(floor.lines.size())
                   + " report lines");
}
BENCHMARK(showFloorBench)->Name("confirmShow floor: its draws + its report text");

// Prints as usual and keeps each benchmark's time for the ratio at the end.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions the median stands for the benchmark, else its one run.
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration && !medians.count(name))
                times[name] = run.GetAdjustedRealTime();
        }
        for (const auto& [name, time] : medians)
            times[name] = time;
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;

private:
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                 : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto show = reporter.times.find("confirmShow");
    const auto floor = reporter.times.find("confirmShow floor: its draws + its report text");
    if (show != reporter.times.end() && floor != reporter.times.end() && floor->second > 0)
        std::printf("\nconfirmShow / its floor = %.2f (target at most 2)\n",
                    show->second / floor->second);
    benchmark::Shutdown();
    return 0;
}
