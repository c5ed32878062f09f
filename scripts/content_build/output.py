"""The output folder of the content build, and the per-user cache that all checkouts share."""

import os
import shutil
from pathlib import Path


class ContentError(Exception):
    """A fault in the sources, worded for whoever has to mend it."""


def cache_folder():
    folder = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "zandrel"
    folder.mkdir(parents=True, exist_ok=True)
    return folder


class Output:
    """Touches only the files that changed, and remembers which ones this build still wants."""

    def __init__(self, root):
        self._root = root
        self._wanted = set()

    def write(self, relative, data):
        target = self._claim(relative)
        if not target.exists() or target.read_bytes() != data:
            target.write_bytes(data)

    def copy(self, relative, source):
        target = self._claim(relative)
        if not target.exists() or _stamp(target) != _stamp(source):
            shutil.copy2(source, target)

    def link(self, relative, cached):
        target = self._claim(relative)
        if not target.is_symlink() or target.readlink() != cached:
            target.unlink(missing_ok=True)
            target.symlink_to(cached)

    def remove_stale_files(self):
        for folder, _, names in os.walk(self._root):
            for path in {Path(folder, name) for name in names} - self._wanted:
                path.unlink()

    def _claim(self, relative):
        target = self._root / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        self._wanted.add(target)
        return target


def _stamp(path):
    status = path.stat()
    return status.st_size, status.st_mtime_ns
