#pragma once

#include <cstdint>

namespace zf {

// The game's one source of chance. Every random decision is exactly one call.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Returns r with 0 <= r < 1, uniformly distributed.
    virtual double randomFraction() = 0;
};

// Turns 53 high bits of a 64-bit word into a double in [0, 1), independent of any
// standard library's distributions.
constexpr double fractionFromBits(std::uint64_t bits)
{
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

// splitmix64 whose running state takes in a fresh clock reading at every draw. The state
// keeps moving on its own, so draws within one tick of the clock still differ.
class ClockRandomSource final : public RandomSource {
public:
    // A reading of the time of day, in the clock's own ticks.
    using Clock = std::uint64_t (*)();
    static std::uint64_t timeOfDay();

    // The clock is replaceable so that a test can hold it still within one tick.
    explicit ClockRandomSource(Clock clock = &timeOfDay);
    double randomFraction() override;

private:
    Clock m_clock;
    std::uint64_t m_state;
};

} // namespace zf
