// SPDX-License-Identifier: MIT
#pragma once

#include "message_box.h"
#include "random_source.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace zf::test {

// Hands out the given fractions in order; asking for one more than it was given fails the
// test and throws, so a rule that draws too often cannot pass quietly.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> fractions);
    void add(double fraction) { m_fractions.push_back(fraction); }
    // The fraction that makes Int(n * r + k) come out as value.
    void addInt(int value, int n, int k = 0);
    double randomFraction() override;
    std::size_t remaining() const { return m_fractions.size(); }
    std::size_t drawn() const { return m_drawn; }

private:
    std::deque<double> m_fractions;
    std::size_t m_drawn = 0;
};

// The seed of the fixtures that need one steady stream and no other.
inline constexpr std::uint64_t kFixtureSeed = 20051225;

// The same fraction for every draw, however many the rules ask for.
class ConstantRandom final : public RandomSource {
public:
    explicit ConstantRandom(double fraction) : m_fraction(fraction) {}
    double randomFraction() override { return m_fraction; }

private:
    double m_fraction;
};

// The one seeded source of the tests: a steady stream from a fixed seed, however many the rules
// ask for, so that one seed replays a whole session of random play. While it lives, every
// failure names its seed. Also the chooser of a random player's moves.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    double randomFraction() override { return fractionFromBits(m_words.next()); }
    // 0 <= result < n, for n > 0.
    int below(int n) { return static_cast<int>(m_words.next() % static_cast<std::uint64_t>(n)); }
    // True with the given chance in percent.
    bool percent(int chance) { return below(100) < chance; }
    // Back to the start of the stream: the same draws again.
    void rewind() { m_words = SplitMix64(m_seed); }

private:
    std::uint64_t m_seed;
    SplitMix64 m_words;
    ::testing::ScopedTrace m_trace;
};

// The messages the moves had for the player, in the order they said them: what a front end
// would have put on screen. take() keeps a move's message and hands back its outcome, so that
// a test reads the outcome as if the move returned only that.
struct MessageLog {
    template <typename Outcome> Outcome take(const Said<Outcome>& said)
    {
        if (said.message)
            shown.push_back(*said.message);
        return said.outcome;
    }

    std::vector<Message> shown;
};

// Answers in the player's place the messages a front end puts up, and records each: an OK box
// is answered Ok, a Yes/No box from the scripted answers. A Yes/No box without a scripted
// answer fails the test, unless the answers were made with a seed: then it is answered Yes or
// No at random.
class ScriptedAnswers {
public:
    ScriptedAnswers() = default;
    explicit ScriptedAnswers(std::uint64_t seed) : m_randomAnswers(SplitMix64(seed)) {}
    Answer ask(const Message& message);
    void answer(Answer a) { m_answers.push_back(a); }

    std::vector<Message> shown;

private:
    std::deque<Answer> m_answers;
    std::optional<SplitMix64> m_randomAnswers;
};

// Notes how many messages had been answered each time the program ended.
class RecordingEnd {
public:
    explicit RecordingEnd(const ScriptedAnswers& answers) : m_answers(answers) {}
    void endProgram() { messagesBeforeEnd.push_back(m_answers.shown.size()); }
    std::vector<std::size_t> messagesBeforeEnd;

private:
    const ScriptedAnswers& m_answers;
};

// Sets the C library's locale, as Qt does from the player's environment, for one test.
class CLocale {
public:
    explicit CLocale(const char* name) : m_saved(std::setlocale(LC_ALL, nullptr))
    {
        m_set = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~CLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;
    bool set() const { return m_set; }

private:
    std::string m_saved;
    bool m_set = false;
};

} // namespace zf::test
