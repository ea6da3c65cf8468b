#pragma once

namespace zf {

// Makes the game's windows and click labels known to screen readers. A window has the role
// Window and is named by its caption. A click label has the role Button, is named by its
// text, and has one action, "Press", which does what a click does; a click zone without a
// text of its own (the venue rows) is named after the text label it lies over, the leftmost
// one where it covers several. The hiring grid is a table and the card's picker a list of
// cells named by their texts, each with the one action "Press", which does what a click on
// the cell does: hires or releases the row, books the entry. A press runs from the event loop
// once the reader's call has returned, and is lost, like a click, while its target is hidden
// or a message box is up. Call before the first window is shown; calling it again
// changes nothing.
void installAccessibility();

} // namespace zf
