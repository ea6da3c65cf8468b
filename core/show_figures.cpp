#include "show_figures.h"

#include <system_error>

namespace zf {

double round15(double v)
{
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, v,
                                       std::chars_format::general, 15);
    double stored = v;
    if (written.ec == std::errc{})
        std::from_chars(buffer, written.ptr, stored);
    return stored;
}

} // namespace zf
