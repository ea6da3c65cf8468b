# SPDX-License-Identifier: MIT
"""Fails when a text of the game holds a character that the page's faces lack: the page
carries its fonts cut down to the characters the game shows (web/CMakeLists.txt), and a
character missing there would be drawn in some other font of the player's system, with other
widths. The texts are every character the sources hold, as itself, as a \\u escape or, in
HTML, as an entity: comments count too, which is simpler than telling them apart. The faces
are the WOFF2 fonts inside the page; each must have every character.

  python3 font_coverage.py PAGE SOURCE...

A SOURCE is a file or a folder, whose C++, script, style and HTML files are read."""
import base64
import html
import io
import pathlib
import re
import sys
import unicodedata

from fontTools.ttLib import TTFont

SUFFIXES = {".h", ".cpp", ".js", ".css", ".html"}
ESCAPE = re.compile(r"\\u\{([0-9a-fA-F]+)\}|\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")


def characters(path):
    text = path.read_text(encoding="utf-8")
    if path.suffix == ".html":
        text = html.unescape(text)
    for match in ESCAPE.finditer(text):
        text += chr(int(next(group for group in match.groups() if group), 16))
    return {c for c in text if unicodedata.category(c) != "Cc"}


page, *sources = sys.argv[1:]
# A WOFF2 file starts with "wOF2", which is "d09GMg" in base64: the faces are the page's data
# blocks (script elements it only reads) that begin so.
fonts = re.findall(r'>(d09GMg[A-Za-z0-9+/=]*)</script>',
                   pathlib.Path(page).read_text(encoding="utf-8"))
if len(fonts) != 2:
    sys.exit(f"{page}: {len(fonts)} WOFF2 fonts, not the regular and the bold face")
covered = set.intersection(*(set(TTFont(io.BytesIO(base64.b64decode(font))).getBestCmap())
                             for font in fonts))

files = []
for source in map(pathlib.Path, sources):
    if source.is_dir():
        files += sorted(p for p in source.rglob("*") if p.suffix in SUFFIXES)
    else:
        files.append(source)
seen, missing = set(), {}
for path in files:
    for c in characters(path):
        seen.add(c)
        if ord(c) not in covered:
            missing.setdefault(c, []).append(str(path))
for c in sorted(missing):
    print(f"U+{ord(c):04X} {c!r} ({unicodedata.name(c, 'unnamed')}) is not in the page's fonts: "
          + ", ".join(missing[c]))
if missing:
    print("add them to the fonts' characters in web/CMakeLists.txt")
    sys.exit(1)
print(f"the page's fonts have all {len(seen)} characters of {len(files)} files")
