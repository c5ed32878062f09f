"""The glyphs of game-icons.net (CC BY 3.0), unpacked as one white SVG file each."""

import hashlib
import json
import subprocess
import tarfile
import tempfile
from pathlib import Path

from .output import ContentError, cache_folder

VERSION = "1.2.4"
PACKAGE = f"@iconify-json/game-icons@{VERSION}"
SHA256 = "f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4"
SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">{}</svg>'


def build(output):
    output.link("icon", fetch())


def fetch():
    """Returns the cached folder of glyphs, downloading them if this user has none yet."""
    folder = cache_folder() / f"game-icons-{VERSION}"
    if folder.is_dir():
        return folder
    with tempfile.TemporaryDirectory(dir=folder.parent) as scratch:
        unpacked = Path(scratch, "glyphs")
        _unpack(_download(Path(scratch)), unpacked)
        if not folder.is_dir():  # Another checkout may have been quicker.
            unpacked.rename(folder)
    return folder


def _download(scratch):
    try:
        subprocess.run(["npm", "pack", "--silent", PACKAGE], cwd=scratch, check=True, stdout=subprocess.DEVNULL)
    except (OSError, subprocess.CalledProcessError) as error:
        raise ContentError(f"cannot fetch {PACKAGE}: {error}") from error
    archive = next(scratch.glob("*.tgz"))
    if hashlib.sha256(archive.read_bytes()).hexdigest() != SHA256:
        raise ContentError(f"{PACKAGE} does not match its pinned hash")
    return archive


def _unpack(archive, folder):
    with tarfile.open(archive) as package:
        glyphs = json.load(package.extractfile("package/icons.json"))["icons"]
    folder.mkdir()
    for name, glyph in glyphs.items():
        (folder / f"{name}.svg").write_text(SVG.format(glyph["body"].replace("currentColor", "#fff")))
