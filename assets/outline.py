# SPDX-License-Identifier: MIT
"""Writes a copy of an SVG picture whose texts are outlines drawn from the font files given,
so that every renderer draws the same letters whatever fonts its system has, and draws them
as the paths they are: Qt's SVG renderer leaves out the stroke-opacity of a text, so a glow
of wide faint strokes came out opaque.

  python3 outline.py FONT_DIR IN.svg OUT.svg          writes OUT.svg
  python3 outline.py --check FONT_DIR IN.svg OUT.svg  fails unless OUT.svg is what it would write

A text's face is FONT_DIR/<its first family without spaces>-<Regular|Bold|Italic|
BoldItalic>.ttf. Its letters are set as a browser sets a text of one line: at their advances,
with the pair kerning of the font's kern table, from its x and y by its text-anchor.

Each text becomes a <use> of a path in <defs>, with the text's attributes but those of its
font and its place. Texts of the same string, face and size share one path, set where the
first of them stands, so a glow drawn in several strokes of one text holds its outline once.
A text elsewhere uses that path moved by its x and y, unless it is painted with a gradient or
a pattern: those are placed in the picture's user space, which the move would move too."""
import io
import os
import re
import sys
import xml.etree.ElementTree as ET

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
ET.register_namespace("", SVG)
ET.register_namespace("xlink", XLINK)
# What sets a text's letters, taken off every element once the texts are outlines.
FONT = ("font-family", "font-weight", "font-style", "font-size", "text-anchor")
DEFAULTS = {"font-weight": "normal", "font-style": "normal", "font-size": "16",
            "text-anchor": "start", "fill": "black", "stroke": "none"}
# What a text's letters cannot follow here.
UNSUPPORTED = ("dx", "dy", "rotate", "textLength", "lengthAdjust", "letter-spacing",
               "word-spacing", "font-variant", "font-stretch", "style")

check = sys.argv[1] == "--check"
font_dir, source, target = sys.argv[1 + check:4 + check]
tree = ET.parse(source)
defs = tree.getroot().find(f"{{{SVG}}}defs")
if defs is None:
    defs = ET.Element(f"{{{SVG}}}defs")
    tree.getroot().insert(0, defs)
fonts = {}
outlines = {}  # (text, face's file, size, anchor) -> [(x, y, path's id), ...]
paths = 0


def number(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def face_file(style):
    if "font-family" not in style:
        sys.exit(f"{source}: a text has no font-family")
    family = style["font-family"].split(",")[0].strip().strip("'\"")
    weight = style["font-weight"]
    bold = weight in ("bold", "bolder") or (weight.isdigit() and int(weight) >= 600)
    italic = style["font-style"] in ("italic", "oblique")
    face = ("Bold" if bold else "") + ("Italic" if italic else "") or "Regular"
    return f"{font_dir}/{family.replace(' ', '')}-{face}.ttf"


def outline(text, file, size, anchor, at):
    """The path data of the text set from the point at by its anchor, in pixels, y down."""
    if file not in fonts:
        fonts[file] = TTFont(file)
    font = fonts[file]
    cmap = font.getBestCmap()
    missing = [c for c in text if ord(c) not in cmap]
    if missing:
        sys.exit(f"{source}: {file} has no letter {missing[0]!r}")
    names = [cmap[ord(c)] for c in text]
    kerning = font["kern"].kernTables[0].kernTable if "kern" in font else {}
    advances = font["hmtx"].metrics
    places = []
    width = 0
    for name, after in zip(names, names[1:] + [None]):
        places.append(width)
        width += advances[name][0] + kerning.get((name, after), 0)
    shift = {"start": 0, "middle": width / 2, "end": width}[anchor]
    scale = size / font["head"].unitsPerEm
    glyphs = font.getGlyphSet()
    pen = SVGPathPen(glyphs, ntos=number)
    for name, place in zip(names, places):
        left = at[0] + (place - shift) * scale
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, left, at[1])))
    return pen.getCommands()


def path_for(key, at, gradient):
    """The id of the path that draws the text of this key at the point at, and how far that
    path is to be moved there."""
    global paths
    for x, y, path in outlines.setdefault(key, []):
        if (x, y) == at or not gradient:
            return path, (at[0] - x, at[1] - y)
    paths += 1
    path = f"outline{paths}"
    outlines[key].append((*at, path))
    ET.SubElement(defs, f"{{{SVG}}}path", id=path, d=outline(*key, at))
    return path, (0, 0)


def style_of(element, inherited):
    """What the element paints with and sets its letters in, its own or inherited; the
    latter are taken off it."""
    style = dict(inherited)
    style.update({k: v for k, v in element.attrib.items() if k in DEFAULTS or k in FONT})
    for k in FONT:
        element.attrib.pop(k, None)
    return style


def replace_texts(parent, inherited):
    for index, child in enumerate(list(parent)):
        style = style_of(child, inherited)
        if child.tag != f"{{{SVG}}}text":
            replace_texts(child, style)
            continue
        if len(child) or any(k in child.attrib for k in UNSUPPORTED):
            sys.exit(f"{source}: a text holds another element or sets {UNSUPPORTED}")
        text = re.sub(r"\s+", " ", child.text or "").strip()
        size = float(re.sub(r"px$", "", style["font-size"]))
        key = (text, face_file(style), size, style["text-anchor"])
        at = (float(child.attrib.pop("x", "0")), float(child.attrib.pop("y", "0")))
        path, moved = path_for(key, at, "url(" in style["fill"] + style["stroke"])
        use = ET.Element(f"{{{SVG}}}use", {f"{{{XLINK}}}href": "#" + path})
        if moved != (0, 0):
            use.set("x", number(moved[0]))
            use.set("y", number(moved[1]))
        use.attrib.update(child.attrib)
        use.tail = child.tail
        parent.remove(child)
        parent.insert(index, use)


root = tree.getroot()
replace_texts(root, style_of(root, DEFAULTS))
note = ET.Comment(f" Made by outline.py from {os.path.basename(source)}, its texts set as "
                  "outlines: edit that picture, not this copy. ")
note.tail = root.text
root.insert(0, note)
written = io.BytesIO()
tree.write(written, encoding="utf-8", xml_declaration=True)
if not check:
    open(target, "wb").write(written.getvalue())
elif open(target, "rb").read() != written.getvalue():
    sys.exit(f"{target} is not what {source} makes with the fonts in {font_dir}: "
             "`cmake --build <dir> --target redraw-outlines` makes it again")
