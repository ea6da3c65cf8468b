// SPDX-License-Identifier: MIT
#include "fakes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zf::test {

// Feeds the game rules with prepared randomness and player replies. Scripted fractions and answers
// wait in queues and are consumed from the front. Running out of fractions records a failure and
// throws, as no value could stand in; running out of answers records a failure and falls back to
// No, unless a seed was given.
ScriptedRandom::ScriptedRandom(std::initializer_list<double> fractions) : m_fractions(fractions)
{
}

void ScriptedRandom::addInt(int value, int n, int k)
{
    // The middle of the value's interval, well away from either edge.
    add((value - k + 0.5) / n);
}

double ScriptedRandom::randomFraction()
{
    if (m_fractions.empty()) {
        ADD_FAILURE() << "the rules asked for draw " << m_drawn + 1 << ", one more than scripted";
        throw std::logic_error("scripted random source exhausted");
    }
    ++m_drawn;
    const double r = m_fractions.front();
    m_fractions.pop_front();
    return r;
}

SeededRandom::SeededRandom(std::uint64_t seed)
    : m_seed(seed),
      m_words(seed),
      m_trace(__FILE__, __LINE__, "random source seeded with " + std::to_string(seed))
{
}

Answer ScriptedAnswers::ask(const Message& message)
{
    shown.push_back(message);
    if (message.buttons == Buttons::Ok)
        return Answer::Ok;
    // Scripted answers go first; the seeded stream decides only once the queue is empty.
    if (m_answers.empty() && m_randomAnswers)
        return m_randomAnswers->next() % 100 < 50 ? Answer::Yes : Answer::No;
    if (m_answers.empty()) {
        ADD_FAILURE() << "a Yes/No box was shown without a scripted answer: " << message.text;
        return Answer::No;
    }
    const Answer a = m_answers.front();
    m_answers.pop_front();
    return a;
}

} // namespace zf::test
