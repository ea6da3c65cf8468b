// SPDX-License-Identifier: MIT
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace zf {

// The value a figure holds once stored: v written with 15 significant digits and read back.
// Every numeric figure of a show passes through here after each update, so the band tests
// see 30 where double arithmetic gave 29.999999999999996.
double round15(double v);
// The same through the C library, snprintf("%.15g") and strtod in the "C" locale whatever the
// player's: what round15 uses where the standard library has no floating-point to_chars.
double round15ByPrintf(double v);

// The numbers that the steps of a show pass on, in the order the steps write them.
struct ShowFigures {
    double avedraw = 0;
    double aveability = 0;
    double maineventdraw = 0;
    double maineventability = 0;
    double drawpower = 0;
    int attendance = 0;
    std::string winner;
    std::string loser;
    int matchability = 0; // percent
    int titlewinner = 0;  // 5, 4, 3, 2, 0 or -5
    double showrating = 0;

    bool operator==(const ShowFigures&) const = default;
};

// The results report: CR LF separated lines, only ever appended to.
struct ShowReport {
    std::string text;

    bool operator==(const ShowReport&) const = default;
    void clear() { text.clear(); }
    ShowReport& operator<<(std::string_view s)
    {
        text += s;
        return *this;
    }
    ShowReport& operator<<(int n)
    {
        char digits[16];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
        return *this;
    }
};

} // namespace zf
