// SPDX-License-Identifier: MIT
#include "command_line.h"

#include "roll.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

namespace zf {

namespace {

// Back to the bytes the player gave.
std::string bytesOf(const QString& words)
{
    return words.toLatin1().toStdString();
}

// Every refusal made here goes through this, so each gets the same prefix. No line break is added,
// so the result is the bare line.
std::string refusalLine(std::string_view reason)
{
    return "christmas-special: " + std::string(reason);
}

} // namespace

CommandLine readCommandLine(std::span<const std::string_view> arguments)
{
    // Latin-1 maps every byte to one character and back, where UTF-8 would replace the bytes
    // of a roll that is not text before readRoll could refuse it.
    QStringList words;
    // The program's name stays first in the list, because parse() skips the first entry and would
    // otherwise swallow a real argument.
    for (std::string_view argument : arguments)
        words << QString::fromLatin1(argument.data(), static_cast<qsizetype>(argument.size()));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The Zarnow Forums Christmas Special: book a Christmas wrestling show for Santa Folbert."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    const QCommandLineOption roll(
        QStringLiteral("roll"),
        QStringLiteral("Plays the roll TEXT, 1 to 64 bytes of text: every game is rolled from "
                       "it, so the same roll and the same clicks give the same roster, show and "
                       "report wherever they are played."),
        QStringLiteral("TEXT"));
    parser.addOption(help);
    parser.addOption(roll);

    CommandLine line;
    // parse() reports a bad option by returning false, where process() would print and exit by
    // itself. The order of the branches decides what wins: "--help extra" yields the help text and
    // no refusal, and with a stray argument the roll is not read.
    if (!parser.parse(words)) {
        line.refusal = refusalLine(bytesOf(parser.errorText()));
    } else if (parser.isSet(help)) {
        line.help = parser.helpText().toStdString();
    } else if (!parser.positionalArguments().isEmpty()) {
        line.refusal = refusalLine("Unexpected argument '"
                                   + bytesOf(parser.positionalArguments().constFirst()) + "'.");
    } else if (parser.isSet(roll)) {
        // Given twice, the last --roll counts. isSet() rather than the value picks this branch, so
        // an empty TEXT reaches readRoll too.
        const RollReading reading = readRoll(bytesOf(parser.value(roll)));
        // On a refused roll this copies an empty instant, so rollInstant stays unset beside the
        // refusal.
        line.rollInstant = reading.instant;
        if (!reading.instant)
            line.refusal = refusalLine(reading.refusal);
    }
    return line;
}

} // namespace zf
