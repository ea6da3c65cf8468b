// Prints the controls of the five windows from their tables, one a line: the window, the
// object name, then left, top, width and height in the client area. tools/screenshots reads
// it to know where to click and where to look.

#include "window_view.h"

#include <cstdio>

int main()
{
    using zf::Phase;
    for (Phase window : {Phase::Title, Phase::VenueChoice, Phase::Hiring, Phase::Card,
                         Phase::Results}) {
        for (const zf::Control& c : zf::controlsOf(window))
            std::printf("%s %s %d %d %d %d\n", zf::windowName(window), c.name, c.rect.left,
                        c.rect.top, c.rect.width, c.rect.height);
    }
    return 0;
}
