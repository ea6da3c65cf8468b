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

struct ShownMessage {
    std::string text;
    Buttons buttons;
};

// Records every message; OK boxes are answered Ok, Yes/No boxes from the scripted answers.
// A Yes/No box without a scripted answer fails the test, unless the box was made with a seed:
// then it is answered Yes or No at random.
class FakeMessageBox final : public MessageBox {
public:
    FakeMessageBox() = default;
    explicit FakeMessageBox(std::uint64_t answerSeed) : m_randomAnswers(SplitMix64(answerSeed)) {}
    Answer show(std::string_view text, Buttons buttons) override;
    void answer(Answer a) { m_answers.push_back(a); }

    std::vector<ShownMessage> shown;

private:
    std::deque<Answer> m_answers;
    std::optional<SplitMix64> m_randomAnswers;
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

class FakeProgramEnd final : public ProgramEnd {
public:
    void endProgram() override { ++calls; }
    int calls = 0;
};

// Notes how many messages had been shown each time the program was asked to end.
class RecordingEnd final : public ProgramEnd {
public:
    explicit RecordingEnd(const FakeMessageBox& messages) : m_messages(messages) {}
    void endProgram() override { messagesBeforeEnd.push_back(m_messages.shown.size()); }
    std::vector<std::size_t> messagesBeforeEnd;

private:
    const FakeMessageBox& m_messages;
};

} // namespace zf::test
