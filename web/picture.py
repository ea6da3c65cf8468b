# SPDX-License-Identifier: MIT
"""Writes the page's copy of an SVG picture: without its XML declaration, comments and the
white space between its elements, its attributes in single quotes. Nothing drawn changes:
white space outside text elements draws nothing, and no text element here holds another
element, so none of their text is touched.

  python3 picture.py url FILE     the picture for a data URL in a double-quoted CSS string
  python3 picture.py inline FILE  the picture as an <svg> element in the page"""
import re
import sys

mode, path = sys.argv[1], sys.argv[2]
svg = open(path, encoding="utf-8").read()
svg = re.sub(r"<\?xml.*?\?>", "", svg, flags=re.S)
svg = re.sub(r"<!--.*?-->", "", svg, flags=re.S)
if re.search(r"<text[^>]*>[^<]*<(?!/text>)", svg):
    sys.exit(f"{path}: a text element holds another element")
svg = re.sub(r">\s+<", "><", svg)
svg = re.sub(r"\s+", " ", svg).strip().replace(" />", "/>")
if "'" in svg:
    sys.exit(f"{path}: an apostrophe would end its attribute")
svg = svg.replace('"', "'")
if mode == "inline":
    # A picture, not text a screen reader should read.
    svg = svg.replace("<svg ", "<svg aria-hidden='true' ", 1)
elif mode == "url":
    for c, escaped in (("%", "%25"), ("#", "%23"), ("\\", "%5C")):
        svg = svg.replace(c, escaped)
else:
    sys.exit(f"unknown mode {mode}")
sys.stdout.write(svg)
