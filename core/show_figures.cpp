// SPDX-License-Identifier: MIT
#include "show_figures.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <system_error>

namespace zf {

double round15(double v)
{
#if defined(__cpp_lib_to_chars)
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15);
    double stored = v;
    if (written.ec == std::errc{})
        std::from_chars(buffer, written.ptr, stored);
    return stored;
#else
    return round15ByPrintf(v);
#endif
}

double round15ByPrintf(double v)
{
    // The player's locale may write a decimal comma, which strtod would then stop at: both
    // calls run in the "C" locale, on this thread only.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t previous = uselocale(cLocale);
    char buffer[32];
    double stored = v;
    const int length = std::snprintf(buffer, sizeof buffer, "%.15g", v);
    if (length > 0 && length < static_cast<int>(sizeof buffer))
        stored = std::strtod(buffer, nullptr);
    uselocale(previous);
    return stored;
}

} // namespace zf
