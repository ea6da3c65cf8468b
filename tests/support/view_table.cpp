// SPDX-License-Identifier: MIT
// view_table WINDOW CONTROL: where the windows' descriptions put a control, for the checks that
// drive the built game from a shell: "left top width height x y", (x, y) its centre as Qt
// reckons it. view_table colours: the hiring grid's hired and free row colours, "#RRGGBB".

#include "form3_view.h"
#include "window_view.h"

#include <cstdio>
#include <string_view>

namespace {

using namespace zf;

int printPlace(std::string_view window, std::string_view name)
{
    for (Phase phase :
         {Phase::Title, Phase::VenueChoice, Phase::Hiring, Phase::Card, Phase::Results}) {
        if (window != windowName(phase))
            continue;
        for (const Control& c : controlsOf(phase)) {
            const Rect& r = c.rect;
            if (name == c.name) {
                std::printf("%d %d %d %d %d %d\n", r.left, r.top, r.width, r.height,
                            r.left + (r.width - 1) / 2, r.top + (r.height - 1) / 2);
                return 0;
            }
        }
    }
    std::fprintf(stderr, "view_table: no control %.*s on %.*s\n", static_cast<int>(name.size()),
                 name.data(), static_cast<int>(window.size()), window.data());
    return 1;
}

void printColour(Rgb colour)
{
    std::printf("#%02X%02X%02X", colour.red, colour.green, colour.blue);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3)
        return printPlace(argv[1], argv[2]);
    if (argc == 2 && argv[1] == std::string_view("colours")) {
        printColour(Form3View::kHiredBack);
        std::printf(" ");
        printColour(Form3View::kFreeBack);
        std::printf("\n");
        return 0;
    }
    std::fprintf(stderr, "usage: view_table WINDOW CONTROL | view_table colours\n");
    return 2;
}
