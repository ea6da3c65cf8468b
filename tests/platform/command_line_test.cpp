// SPDX-License-Identifier: MIT
// The game's own options as the program reads them from what Qt has left of its arguments.

#include "command_line.h"
#include "named_case.h"
#include "roll.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zf::readRoll;

struct ArgumentsCase : zf::test::NamedCase<ArgumentsCase> {
    std::vector<std::string_view> arguments; // after the program's name
    std::optional<std::uint64_t> rollInstant;
    std::string refusal;
};

class CommandLineTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLineTest, theRollIsReadFromTheBytesGivenAndAnythingElseIsRefused)
{
    const ArgumentsCase& c = GetParam();
    std::vector<std::string_view> arguments = {"christmas-special"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const zf::CommandLine line = zf::readCommandLine(arguments);
    EXPECT_EQ(line.rollInstant, c.rollInstant);
    EXPECT_EQ(line.refusal, c.refusal);
    EXPECT_EQ(line.help, "");
}

const std::string kNotText = "christmas-special: " + std::string(zf::kRollNotText);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(
        ArgumentsCase{"noArgumentsRollsFromTheTimeOfDay", {}, std::nullopt, ""},
        ArgumentsCase{"aRoll", {"--roll", "xmas2026"}, readRoll("xmas2026").instant, ""},
        ArgumentsCase{"aRollAfterAnEqualsSign", {"--roll=xmas2026"},
                      readRoll("xmas2026").instant, ""},
        // Every byte counts, as the page counts the bytes of the same text in UTF-8.
        ArgumentsCase{"aRollBeyondAscii", {"--roll", "Fr\xc3\xb6he Weihnachten \xe2\x98\x83"},
                      readRoll("Fr\xc3\xb6he Weihnachten \xe2\x98\x83").instant, ""},
        // Bytes that are no UTF-8 stay bytes, rather than becoming a replacement character.
        ArgumentsCase{"aRollOfBytesThatAreNoText", {"--roll", "xmas\xff"}, std::nullopt, kNotText},
        ArgumentsCase{"anUnknownOption", {"--rol", "xmas2026"}, std::nullopt,
                      "christmas-special: Unknown option 'rol'."},
        ArgumentsCase{"anArgument", {"xmas2026"}, std::nullopt,
                      "christmas-special: Unexpected argument 'xmas2026'."}),
    zf::test::CaseName{});
// clang-format on

} // namespace
