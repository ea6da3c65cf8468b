#pragma once

#include "message_box.h"
#include "random_source.h"

#include <deque>
#include <initializer_list>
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

// The same fraction for every draw, however many the rules ask for.
class ConstantRandom final : public RandomSource {
public:
    explicit ConstantRandom(double fraction) : m_fraction(fraction) {}
    double randomFraction() override { return m_fraction; }

private:
    double m_fraction;
};

struct ShownMessage {
    std::string text;
    Buttons buttons;
};

// Records every message; OK boxes are answered Ok, Yes/No boxes from the scripted answers
// (a Yes/No box without a scripted answer fails the test).
class FakeMessageBox final : public MessageBox {
public:
    Answer show(std::string_view text, Buttons buttons) override;
    void answer(Answer a) { m_answers.push_back(a); }

    std::vector<ShownMessage> shown;

private:
    std::deque<Answer> m_answers;
};

class FakeProgramEnd final : public ProgramEnd {
public:
    void endProgram() override { ++calls; }
    int calls = 0;
};

} // namespace zf::test
