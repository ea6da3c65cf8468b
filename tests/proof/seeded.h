#pragma once

// Seeded stand-ins for the clock-driven random source and the player's answers, so that one
// 64-bit seed replays a whole session of random play.

#include "message_box.h"
#include "random_source.h"

#include <cstdint>
#include <string>

namespace zf::proof {

// splitmix64 from a seed: the same seed gives the same stream of words.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 <= result < n, for n > 0.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // True with the given chance in percent.
    bool percent(int chance) { return below(100) < chance; }

private:
    std::uint64_t m_state;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : m_words(seed) {}
    double randomFraction() override { return fractionFromBits(m_words.next()); }

private:
    SplitMix m_words;
};

// Answers OK boxes with Ok and a Yes/No box with the answer set for the coming move (or, made
// with a seed, Yes or No at random), and remembers what the last move showed.
class SeededMessageBox final : public MessageBox {
public:
    SeededMessageBox() = default;
    explicit SeededMessageBox(std::uint64_t answerSeed) : m_answers(answerSeed), m_random(true) {}

    Answer show(std::string_view text, Buttons buttons) override
    {
        ++shownCount;
        lastText = text;
        lastButtons = buttons;
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        if (m_random)
            nextYesNo = m_answers.percent(50) ? Answer::Yes : Answer::No;
        return nextYesNo;
    }
    void forget()
    {
        shownCount = 0;
        lastText.clear();
    }

    Answer nextYesNo = Answer::No;
    int shownCount = 0;
    std::string lastText;
    Buttons lastButtons = Buttons::Ok;

private:
    SplitMix m_answers{0};
    bool m_random = false;
};

} // namespace zf::proof
