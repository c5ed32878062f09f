"""What the painters share: the rows of their tables, the theme's colours, and the pieces of an SVG picture."""

import csv
import re
from xml.etree import ElementTree

from . import icons
from .output import ContentError


def rows(path):
    with open(path, encoding="utf-8") as table:
        return list(csv.DictReader(table))


def theme_colors(source):
    theme = ElementTree.parse(source / "theme/colors.xml")
    return {color.get("name"): color.get("value") for color in theme.iter("Color")}


def svg(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>\n'


def gradient(name, first, last, radial=False):
    """From top to bottom, or from the middle out."""
    stops = f'<stop offset="0" stop-color="{first}"/><stop offset="1" stop-color="{last}"/>'
    if radial:
        return f'<defs><radialGradient id="{name}" cx="50%" cy="50%" r="70%">{stops}</radialGradient></defs>'
    return f'<defs><linearGradient id="{name}" x1="0%" y1="0%" x2="0%" y2="100%">{stops}</linearGradient></defs>'


def glyph_body(name, painter):
    """The inside of an icon's SVG, drawn in white; `painter` names who asked, for the error."""
    file = icons.fetch() / f"{name}.svg"
    if not file.exists():
        raise ContentError(f"{painter}error: there is no glyph {name}")
    return re.sub(r"</?svg[^>]*>", "", file.read_text())
