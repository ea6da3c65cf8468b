# SPDX-License-Identifier: MIT
"""Writes a copy of a font under a family name of our own. The page's faces are cut down from
Liberation Sans, whose licence (the SIL Open Font License 1.1) reserves the names "Liberation"
and "Arimo" to the original fonts: a modified copy names itself otherwise. The family, full,
PostScript and unique names are set anew; any other name that holds a reserved one (the
trademark line, the description) is left out, but for the copyright notice and the licence's
lines, which every copy keeps.

  python3 rename-font.py IN OUT FAMILY"""
import sys

from fontTools.ttLib import TTFont

RESERVED = ("Liberation", "Arimo")
KEPT = (0, 13, 14)  # the copyright notice, the licence's description and its address

source, target, family = sys.argv[1:]
font = TTFont(source, recalcTimestamp=False)  # the same bytes from every build
table = font["name"]
style = table.getDebugName(2)  # Regular, Bold
full = family if style == "Regular" else f"{family} {style}"
postscript = family.replace(" ", "") + ("" if style == "Regular" else f"-{style}")
# The family, unique, full and PostScript names, and the typographic family and style.
renamed = {1: family, 3: f"{full}; {table.getDebugName(5)}", 4: full, 6: postscript,
           16: family, 17: style}
for record in table.names:
    if record.nameID in renamed:
        record.string = renamed[record.nameID]
table.names = [record for record in table.names
               if record.nameID in KEPT
               or not any(name in record.toUnicode() for name in RESERVED)]
for nameID in (1, 4, 6):
    if table.getDebugName(nameID) != renamed[nameID]:
        sys.exit(f"{source}: no name {nameID} to rename")
font.save(target)
