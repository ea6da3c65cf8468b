#include "random_source.h"

#include <chrono>

namespace zf {

namespace {

std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

std::uint64_t ClockRandomSource::timeOfDay()
{
    return static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
}

ClockRandomSource::ClockRandomSource(Clock clock)
    : m_clock(clock)
    , m_state(mix(clock()))
{
}

double ClockRandomSource::randomFraction()
{
    // Fold the time of day into the state, then take the next splitmix64 step from it.
    m_state = mix(m_state ^ m_clock()) + 0x9E3779B97F4A7C15ULL;
    return fractionFromBits(mix(m_state));
}

} // namespace zf
