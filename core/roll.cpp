// SPDX-License-Identifier: MIT
#include "roll.h"

namespace zf {

namespace {

// Whether text is well-formed UTF-8 (shortest forms, no surrogates, nothing above U+10FFFF)
// without control characters; the standard library has no such check.
bool isPrintableText(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7f)
                return false;
            ++i;
            continue;
        }
        const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
        if (length == 0 || lead > 0xf4 || i + length > text.size())
            return false;
        char32_t code = lead & (0x7f >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3f);
        }
        constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kShortest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)
            || (code >= 0x80 && code < 0xa0))
            return false;
        i += length;
    }
    return true;
}

// FNV-1a over the text's bytes: the same instant from the same text on every platform, which
// std::hash does not promise.
std::uint64_t instantOf(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

} // namespace

RollReading readRoll(std::string_view text)
{
    if (text.empty())
        return {std::nullopt, kRollEmpty};
    if (text.size() > kLongestRoll)
        return {std::nullopt, kRollTooLong};
    if (!isPrintableText(text))
        return {std::nullopt, kRollNotText};
    return {instantOf(text), {}};
}

} // namespace zf
