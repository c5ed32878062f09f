"""Drawings, through the game's own reader and rasteriser (the `zandrel-pictures` tool): every shipped one is checked as
the game checks it before it is drawn, so that one the game would refuse fails the build rather than reaching a player;
and the local server's are made into the PNG files that it serves, cached by their hash."""

import hashlib
import os
import subprocess
import tempfile
from pathlib import Path
from xml.etree import ElementTree

from .output import ContentError, cache_folder

SERVED = "server/events"
# In pixels wide, twice what the 720-wide stage shows of them: banners and backgrounds span it, icons take 120.
BANNER_WIDTH = 1440
ICON_WIDTH = 240
# A drawing at least this wide is a banner or a background.
BANNER_LEAST_OWN_WIDTH = 600


def is_served_drawing(relative):
    return relative.suffix == ".svg" and relative.parent == Path(SERVED)


def build(source, output, tool):
    cache = cache_folder() / "pictures"
    cache.mkdir(exist_ok=True)
    rasteriser = _stamp(tool)
    for drawing in sorted((source / SERVED).glob("*.svg")):
        width = BANNER_WIDTH if _own_width(drawing) >= BANNER_LEAST_OWN_WIDTH else ICON_WIDTH
        digest = hashlib.sha256(rasteriser + drawing.read_bytes() + str(width).encode()).hexdigest()
        cached = cache / f"{digest[:24]}.png"
        if not cached.exists():
            _draw(tool, drawing, width, cached)
        output.link(f"{SERVED}/{drawing.stem}.png", cached)


def check(output, tool):
    """Checks every drawing in the output again whenever one of them, or the tool, has changed."""
    drawings = sorted(os.path.join(folder, name) for folder, _, names in os.walk(output, followlinks=True)
                      for name in names if name.endswith(".svg"))
    state = hashlib.sha256(_stamp(tool))
    for drawing in drawings:
        status = os.stat(drawing)
        state.update(f"{drawing} {status.st_size} {status.st_mtime_ns}\n".encode())
    record = cache_folder() / "checked-drawings" / hashlib.sha256(str(output.resolve()).encode()).hexdigest()[:24]
    if record.exists() and record.read_text() == state.hexdigest():
        return
    result = subprocess.run([tool, "check"], input="\n".join(drawings), capture_output=True, text=True)
    if result.returncode != 0:
        # Named as in the source folder, or as painted.
        raise ContentError(result.stderr.strip().replace(f"{output}/", "") or "error: the drawings can't be checked")
    record.parent.mkdir(exist_ok=True)
    record.write_text(state.hexdigest())


def _draw(tool, drawing, width, cached):
    with tempfile.TemporaryDirectory(dir=cached.parent) as scratch:
        drawn = Path(scratch, cached.name)
        result = subprocess.run([tool, "draw", drawing, str(width), drawn], capture_output=True, text=True)
        if result.returncode != 0:
            raise ContentError(result.stderr.strip() or f"{drawing}: error: can't be drawn")
        drawn.rename(cached)


def _own_width(drawing):
    try:
        return float(ElementTree.parse(drawing).getroot().get("width"))
    except (ElementTree.ParseError, TypeError, ValueError) as error:
        raise ContentError(f"{drawing}: error: a served drawing names its width ({error})") from error


def _stamp(tool):
    status = Path(tool).stat()
    return f"{status.st_size} {status.st_mtime_ns}".encode()
