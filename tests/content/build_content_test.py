"""Runs the content build on small source folders."""

import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "build-content"
HEADER = "key Chinese English SimpleChinese Vietnamese BahasaMelayu Indonesian Japanese Thai".split()


def sheet(*rows):
    return "".join("\t".join(row) + "\n" for row in (HEADER, *rows))


class BuildContentTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.output = folder / "source", folder / "output"

    def build(self, files):
        for name, text in files.items():
            (self.source / name).parent.mkdir(parents=True, exist_ok=True)
            (self.source / name).write_text(text, encoding="utf-8")
        return subprocess.run([sys.executable, SCRIPT, self.source, self.output], capture_output=True, text=True)

    def test_each_language_gets_its_column_with_commas_escaped(self):
        self.build({"texts/a.tsv": sheet(["# note"], ["Hi", "嗨 {0}", "Hi, {0:N0}", *["{0}"] * 6])})
        for code, text in (("TW", "嗨 {0}"), ("EN", "Hi\\c {0:N0}")):
            table = self.output / "LocalizationText" / code / "LocalizationText.csv"
            self.assertEqual(table.read_text(encoding="utf-8").splitlines()[1:], [f"Hi,{text}"])

    def test_a_faulty_row_is_reported_with_its_place(self):
        faults = {
            "8 cells instead of 9": ["B", *"1234567"],
            "the Thai cell is empty": ["B", *"1234567", ""],
            "other placeholders": ["B", "{1}", *["{0}"] * 7],
            "already defined at": ["A", *"12345678"],
        }
        for message, row in faults.items():
            result = self.build({"texts/a.tsv": sheet(["A", *"12345678"]), "texts/b.tsv": sheet(row)})
            self.assertNotEqual(result.returncode, 0)
            self.assertRegex(result.stderr, rf"b\.tsv:2: error: .*{message}")

    def test_the_output_follows_changed_and_deleted_files(self):
        self.build({"art/a.svg": "1", "art/b.svg": "1"})
        (self.source / "art/b.svg").unlink()
        self.build({"art/a.svg": "22"})
        self.assertEqual((self.output / "art/a.svg").read_text(), "22")
        self.assertFalse((self.output / "art/b.svg").exists())

    def test_a_tune_is_as_long_as_its_chords_and_a_bad_note_is_reported(self):
        self.build({"sound/music.txt": "Tune step=0.1 bar=2 chords=Am,F: sine 0 2"})
        with wave.open(str(self.output / "sound/music/Tune.wav")) as clip:
            self.assertAlmostEqual(clip.getnframes() / clip.getframerate(), 0.4)
        self.assertIn("music.txt:2: error", self.build({"sound/music.txt": "\nTune: sine H4"}).stderr)


if __name__ == "__main__":
    unittest.main()
