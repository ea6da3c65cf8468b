// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace zf {

// The largest fraction any random source of the game returns.
inline constexpr double kLargestFraction = 1.0 - 0x1.0p-32;

// The game's one source of chance. Every random decision is exactly one call.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Returns r with 0 <= r < 1, uniformly distributed; r is at most kLargestFraction.
    virtual double randomFraction() = 0;
};

// Turns the 32 high bits of a 64-bit word into a double in [0, 1), independent of any
// standard library's distributions. With 32 bits the largest fraction stays far enough from
// 1 that Int(n * r + k) is at most k + n - 1 for every n the game draws with: with 53 bits,
// 2 * r + 1 rounds up to 3 and an attendance to one above its band.
constexpr double fractionFromBits(std::uint64_t bits)
{
    return static_cast<double>(bits >> 32) * 0x1.0p-32;
}

// splitmix64: a state that moves by a fixed odd step, each word a mix of the state. The same
// seed gives the same words.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    // Folds a value into the state, so that every later word depends on it.
    void absorb(std::uint64_t value) { m_state ^= value; }

private:
    std::uint64_t m_state;
};

// splitmix64 whose running state takes in a fresh clock reading at every draw. The state
// keeps moving on its own, so draws within one tick of the clock still differ.
class ClockRandomSource final : public RandomSource {
public:
    static std::uint64_t timeOfDay();
    // A reading of the time of day, in the clock's own ticks: the reading function's, or,
    // without one, the instant the clock is held at.
    struct Clock {
        Clock(std::uint64_t (*reading)()) : read(reading) {} // implicit: a reading is a clock
        explicit Clock(std::uint64_t instant) : held(instant) {}
        std::uint64_t operator()() const { return read ? read() : held; }

        std::uint64_t (*read)() = nullptr;
        std::uint64_t held = 0;
    };

    // The clock is replaceable: a roll holds it at one instant, and a test holds it still
    // within one tick.
    explicit ClockRandomSource(Clock clock = &timeOfDay);
    // Every reading is this instant.
    static Clock heldAt(std::uint64_t instant);
    double randomFraction() override;

private:
    Clock m_clock;
    SplitMix64 m_words;
};

} // namespace zf
