// SPDX-License-Identifier: MIT
#include "random_source.h"

#include <chrono>
#include <utility>

namespace zf {

std::uint64_t SplitMix64::next()
{
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t ClockRandomSource::timeOfDay()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

ClockRandomSource::Clock ClockRandomSource::heldAt(std::uint64_t instant)
{
    return Clock(instant);
}

// The first reading seeds the state through one mixing step, so that it differs from the
// readings that every draw folds in.
ClockRandomSource::ClockRandomSource(Clock clock)
    : m_clock(std::move(clock)),
      m_words(SplitMix64(m_clock()).next())
{
}

double ClockRandomSource::randomFraction()
{
    m_words.absorb(m_clock());
    return fractionFromBits(m_words.next());
}

} // namespace zf
