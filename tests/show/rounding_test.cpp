// round15 takes a shortcut past writing and reading text; it must land on the very double the
// text would give, for every input. Each family below aims at a place where a shortcut slips.

#include "show_figures.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <vector>

namespace zf {
namespace {

using Sampler = std::function<void(std::mt19937_64&, std::vector<double>&)>;

// A family yields its values by having sample called draws times on one shared generator and list.
// The families that list fixed values set draws to 1 and ignore the generator.
struct Family {
    const char* name;
    int draws;
    Sampler sample; // appends one or more values per draw
};

// GoogleTest finds this overload through the argument's namespace and prints the name; without it
// the parameter would be shown as raw bytes.
void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

double uniformIn(std::mt19937_64& rng, double lo, double hi)
{
    return std::uniform_real_distribution<double>(lo, hi)(rng);
}

// v and its neighbours up to three doubles away on either side.
void withNeighbours(double v, std::vector<double>& out)
{
    double down = v;
    double up = v;
    out.push_back(v);
    // Seven values are pushed in all. At an infinity one of the two walkers stays put, and a NaN
    // stays NaN, so repeats are possible and harmless.
    for (int i = 0; i < 3; ++i) {
        down = std::nextafter(down, -std::numeric_limits<double>::infinity());
        up = std::nextafter(up, std::numeric_limits<double>::infinity());
        out.push_back(down);
        out.push_back(up);
    }
}

const std::vector<Family> kFamilies = {
    {"bit patterns from 0 to 200", 1'000'000,
     [](std::mt19937_64& rng, std::vector<double>& out) {
         // Non-negative doubles sort in the same order as their bit patterns, so each integer from
         // 0 to this one is a double from 0 to 200. Drawing the pattern evenly gives every full
         // power-of-two range the same share, which reaches tiny magnitudes that an even draw of
         // the value hardly ever hits.
         const auto top = std::bit_cast<std::uint64_t>(200.0);
         out.push_back(std::bit_cast<double>(
             std::uniform_int_distribution<std::uint64_t>(0, top)(rng)));
     }},
    {"uniform from -200 to 200", 1'000'000,
     [](std::mt19937_64& rng, std::vector<double>& out) {
         out.push_back(uniformIn(rng, -200, 200));
     }},
    {"sums and weighted sums of ratings", 300'000,
     [](std::mt19937_64& rng, std::vector<double>& out) {
         // 280 / 14 and 1386 / 14 are 20 and 99, and so are 40 / 2 and 198 / 2, so both averages
         // span 20 to 99.
         std::uniform_int_distribution<int> sum(280, 1386);
         std::uniform_int_distribution<int> pair(40, 198);
         const double ave = sum(rng) / 14.0;
         const double main = pair(rng) / 2.0;
         out.push_back(ave);
         out.push_back(ave * 0.7 + main * 0.3);
         out.push_back(round15(ave) * 0.7 + main * 0.3);
         // Splitting the 0.3 into 0.2 and 0.1 adds up in another order, so the last bits can
         // differ from the sums above.
         out.push_back(0.7 * ave + 0.2 * main + 0.1 * main);
     }},
    {"every bit pattern: all magnitudes, signs, subnormals, infinities and NaNs", 1'000'000,
     [](std::mt19937_64& rng, std::vector<double>& out) {
         out.push_back(std::bit_cast<double>(rng()));
     }},
    // Halfway between two 15-digit decimals, and the doubles around it: the rounding ties.
    {"halfway between 15-digit decimals", 200'000,
     [](std::mt19937_64& rng, std::vector<double>& out) {
         std::uniform_int_distribution<std::int64_t> digits(100'000'000'000'000,
                                                            999'999'999'999'999);
         const int exponent = std::uniform_int_distribution<int>(-10, 16)(rng);
         // The digits stay below 2^50, so adding 0.5 is exact. Digits 123456789012345 with
         // exponent 2 give 123.4567890123455. The product with the power of ten may be rounded off
         // the tie, which is why the neighbours are taken too.
         const double half = (static_cast<double>(digits(rng)) + 0.5)
                             * std::pow(10.0, exponent - 14);
         withNeighbours(half, out);
     }},
    // The decade edges, where the number of digits before the point changes.
    {"around powers of ten", 1,
     [](std::mt19937_64&, std::vector<double>& out) {
         for (int e = -12; e <= 17; ++e) {
             withNeighbours(std::pow(10.0, e), out);
             withNeighbours(-std::pow(10.0, e), out);
             // For e = 0 this is about 0.9999999999999995, midway between 0.999999999999999 and 1,
             // so rounding up carries through every digit into the next decade.
             withNeighbours(std::pow(10.0, e) * (1 - 0.5e-15), out);
             withNeighbours(std::pow(10.0, e) * (1 - 0.5e-16), out);
         }
     }},
    {"crafted values", 1,
     [](std::mt19937_64&, std::vector<double>& out) {
         // 1234567890123.25 has exactly 15 digits and must come back unchanged, while
         // 12345678901234.25 has 16 and is an exact tie, since quarters are exact in binary.
         for (double v : {1234567890123.25, 12345678901234.25, 12345678901234.75,
                          123456789012345.5, 0.5, 2.5, 29.999999999999996, 75.64999999999998,
                          0.7 * 61, 0.7 * 24 + 0.3 * 44, 79.99999999999999, 1000 / 14.0,
                          0.0, -0.0, 100.0, 1e15, 1e-8, 5e-324, 2.2250738585072014e-308,
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()})
             withNeighbours(v, out);
     }},
};

class Rounding : public ::testing::TestWithParam<Family> {};

TEST_P(Rounding, givesBitForBitTheDoubleThatFifteenWrittenDigitsReadBackAs)
{
    const Family& family = GetParam();
    // Each family starts from the same seed, so its values do not depend on which other families
    // run.
    std::mt19937_64 rng(20051225);
    std::vector<double> values;
    for (int i = 0; i < family.draws; ++i)
        family.sample(rng, values);

    long mismatches = 0;
    char first[96] = "";
    for (double v : values) {
        const double fast = round15(v);
        const double reference = round15Reference(v);
        // Patterns are compared because == would call a NaN unequal to itself and would let 0.0
        // pass for -0.0.
        if (std::bit_cast<std::uint64_t>(fast) != std::bit_cast<std::uint64_t>(reference)) {
            // Only the first mismatch is written out. Three numbers of at most 24 characters and
            // 18 characters of wording make 90, which fits the buffer.
            if (mismatches++ == 0)
                std::snprintf(first, sizeof first, "%.17g gives %.17g, the text %.17g", v, fast,
                              reference);
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << values.size() << ", first: " << first;
}

INSTANTIATE_TEST_SUITE_P(Families, Rounding, ::testing::ValuesIn(kFamilies));

} // namespace
} // namespace zf
