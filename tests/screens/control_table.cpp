// Prints the controls of the five windows from their tables, one a line: the window, the
// object name, then left, top, width and height in the client area. tools/screenshots reads
// it to know where to click and where to look.

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"

#include <cstdio>
#include <utility>
#include <vector>

int main()
{
    using zf::Control;
    const std::pair<const char*, std::vector<Control>> windows[] = {
        {"Form1", zf::Form1::controls()}, {"Form2", zf::Form2::controls()},
        {"Form3", zf::Form3::controls()}, {"Form4", zf::Form4::controls()},
        {"Form5", zf::Form5::controls()},
    };
    for (const auto& [window, controls] : windows) {
        for (const Control& c : controls)
            std::printf("%s %s %d %d %d %d\n", window, c.name, c.rect.x(), c.rect.y(),
                        c.rect.width(), c.rect.height());
    }
    return 0;
}
