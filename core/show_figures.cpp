#include "show_figures.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace zf {

namespace {

// 10^0 .. 10^22, each exactly a double.
constexpr std::array<double, 23> kPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

} // namespace

double round15Reference(double v)
{
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, v,
                                       std::chars_format::general, 15);
    double stored = v;
    if (written.ec == std::errc{})
        std::from_chars(buffer, written.ptr, stored);
    return stored;
}

// The same value as round15Reference without writing and reading text. Take the exact
// 10^k (0 <= k <= 22) that puts a = |v| times 10^k strictly between 1e14 and 1e15, so the
// 15 digits are the integer part of the exact product P. The computed product p is P
// correctly rounded: |p - P| <= ulp(p) / 2, and ulp(p) <= 1/8 here.
// - p and every half-integer are multiples of ulp(p), so unless p is a half-integer itself it
//   lies at least ulp(p) from each, further than P is from p: P rounds to the same integer n
//   as p, and P is no tie. When p is a half-integer, P's side is unknown: use the reference.
// - n < 2^53 and 10^k are exact, so n / 10^k is the double nearest the decimal n * 10^-k, as
//   reading that decimal gives; the text's rounding is symmetric in the sign.
// - p > 1e14 implies P > 1e14 and p < 1e15 implies P < 1e15 (rounding is monotonic and
//   both edges are doubles), so n has the 15 digits of a's own decade. A power-of-ten
//   estimate that misses the decade, and any a outside [1e-8, 1e15), take the reference.
double round15(double v)
{
    const double a = std::fabs(v);
    if (!(a >= 1e-8 && a < 1e15))
        return round15Reference(v);
    int decade = 0; // a's power of ten, by the table for a >= 1
    if (a >= 1) {
        while (decade < 14 && kPowersOfTen[static_cast<std::size_t>(decade) + 1] <= a)
            ++decade;
    } else {
        decade = static_cast<int>(std::floor(std::log10(a)));
    }
    const int k = 14 - decade;
    if (k < 0 || k >= static_cast<int>(kPowersOfTen.size()))
        return round15Reference(v);
    const double scale = kPowersOfTen[static_cast<std::size_t>(k)];
    const double p = a * scale;
    if (!(p > 1e14 && p < 1e15))
        return round15Reference(v);
    const auto whole = static_cast<double>(static_cast<std::int64_t>(p)); // p's floor
    if (p - whole == 0.5)
        return round15Reference(v);
    const double n = p - whole > 0.5 ? whole + 1 : whole;
    return std::copysign(n / scale, v);
}

} // namespace zf
