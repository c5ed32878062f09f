"""Plays every script that the docs show, each block fenced as `drive`, so that none goes stale: each from standard
input, as `zandrel-drive -` reads it, in a folder of its own."""

import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DRIVER = os.environ.get("ZANDREL_DRIVE")  # ctest names it.
BLOCK = re.compile(r"^```drive\n(.*?)^```$", re.MULTILINE | re.DOTALL)


def scripts():
    """Each script block of the README and the docs, with the file and line where it starts."""
    for path in [ROOT / "README.md", *sorted((ROOT / "docs").rglob("*.md"))]:
        text = path.read_text()
        for match in BLOCK.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            yield f"{path.relative_to(ROOT)}:{line}", match.group(1)


class DocScripts(unittest.TestCase):
    def test_the_docs_show_scripts(self):
        self.assertTrue(list(scripts()), "no block of the docs is fenced as drive")

    def test_each_script_plays(self):
        for place, script in scripts():
            with self.subTest(place), tempfile.TemporaryDirectory() as folder:
                # Run elsewhere than the journeys' folder, so that an include is read from where the driver says.
                played = subprocess.run([DRIVER, "--shots", folder, "-"], input=script, cwd=folder,
                                        capture_output=True, text=True, timeout=900)
                self.assertEqual(played.returncode, 0, f"{place}:\n{played.stderr[-4000:]}")


if __name__ == "__main__":
    if not DRIVER:
        sys.exit("Set ZANDREL_DRIVE to the driver, as ctest does.")
    unittest.main()
