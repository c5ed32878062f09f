"""Runs the content build on small source folders."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "build-content"
PICTURES = os.environ.get("ZANDREL_PICTURES")  # The game's reader of drawings; ctest names it.
HEADER = "key Chinese English SimpleChinese Vietnamese BahasaMelayu Indonesian Japanese Thai".split()


def sheet(*rows):
    return "".join("\t".join(row) + "\n" for row in (HEADER, *rows))


class Building(unittest.TestCase):
    """A source folder and an output folder of its own for each test."""

    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.output = folder / "source", folder / "output"

    def build(self, files, pictures=None):
        for name, text in files.items():
            (self.source / name).parent.mkdir(parents=True, exist_ok=True)
            (self.source / name).write_text(text, encoding="utf-8")
        tool = ["--pictures", pictures] if pictures else []
        return subprocess.run([sys.executable, SCRIPT, self.source, self.output, *tool], capture_output=True, text=True)



class BuildContentTest(Building):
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

    def test_the_words_kept_whole_are_each_languages_own_for_the_glossarys_things(self):
        """Its own words for a thing, or those that a "-" cell's why: quotes; never a wrong word nor a "-"."""
        battle = ["battle", *["-; why: planted"] * 7, '-; why: "การต่อสู้" the match, "ศึก" in a word; wrong: การรบ']
        guild = ["guild", *["-; why: planted"] * 7, "กิลด์ / สมาชิกกิลด์; wrong: สมาคม"]
        self.build({"texts/a.tsv": sheet(["A", *"12345678"]), "tables/heroes.tsv": sheet(["1.Name", *["Ari Ka"] * 8]),
                    "glossary.tsv": sheet(battle, guild)})
        words = (self.output / "LocalizationText/TH/Words.txt").read_text(encoding="utf-8").split()
        self.assertEqual(words, sorted(["Ari", "Ka", "การต่อสู้", "ศึก", "กิลด์", "สมาชิกกิลด์"]))
        self.assertEqual((self.output / "LocalizationText/EN/Words.txt").read_text().split(), ["Ari", "Ka"])

    def test_a_text_of_one_english_word_is_one_word_in_vietnamese_and_thai(self):
        """Its Vietnamese of two or three syllables and its Thai without a space; never a phrase's, nor a text that
        English writes in two words."""
        def row(key, english, vietnamese, thai):
            return [key, "1", english, "3", vietnamese, "5", "6", "7", thai]
        self.build({"texts/a.tsv": sheet(row("Voucher", "Vouchers", "Phiếu Mua", "บัตรกำนัล"),
                                         row("Level", "Level-up", "Lên cấp", "เลื่อนเลเวล"),
                                         row("Long", "Hints", "Mẹo để chơi tốt hơn", "คำ แนะนำ"),
                                         row("Two", "All players", "Mọi người chơi", "ผู้เล่นทั้งหมด"))})
        read = lambda code: (self.output / f"LocalizationText/{code}/Words.txt").read_text(encoding="utf-8")
        self.assertEqual(read("VN").splitlines(), ["lên cấp", "phiếu mua"])
        self.assertEqual(read("TH").splitlines(), ["บัตรกำนัล", "เลื่อนเลเวล"])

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


def drawing(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'


def radial(transform):
    return drawing(64, 64, f'<radialGradient id="g" gradientTransform="{transform}"><stop/><stop offset="1"/>'
                           '</radialGradient><rect fill="url(#g)" width="64" height="64"/>')


@unittest.skipUnless(PICTURES, "needs ZANDREL_PICTURES")
class DrawingsTest(Building):
    def test_a_drawing_that_the_game_would_refuse_fails_the_build_with_its_name(self):
        refused = {
            "one stop": drawing(64, 64, '<linearGradient id="g"><stop/></linearGradient><rect fill="url(#g)"/>'),
            "a singular transform": radial("matrix(1 1 1 1 0 0)"),
            "a transform whose inverse is not a number": radial("matrix(1e999 0 0 1e999 0 0)"),
            "a scale of zero": radial("scale(0)"),
            "a far coordinate": drawing(64, 64, '<path d="M0 0H1e26V64z"/>'),
        }
        for name, svg in refused.items():
            for place in ("art/bad.svg", "server/events/bad.svg"):
                with self.subTest(name, place=place):
                    result = self.build({"art/good.svg": radial("rotate(30)"), place: svg}, PICTURES)
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(f"{place}: error: the game refuses this drawing", result.stderr)
                    (self.source / place).unlink()
        self.assertEqual(self.build({}, PICTURES).returncode, 0)

    def test_the_servers_drawings_are_served_as_png_at_twice_the_size_they_are_shown_at(self):
        result = self.build({"server/events/icon.svg": drawing(120, 120, '<circle r="50" cx="60" cy="60"/>'),
                             "server/events/banner.svg": drawing(680, 232, '<rect width="680" height="232"/>'),
                             "server/events/page.html": "<p>Hi</p>"}, PICTURES)
        self.assertEqual(result.returncode, 0, result.stderr)
        events = self.output / "server/events"
        self.assertEqual(sorted(path.name for path in events.iterdir()), ["banner.png", "icon.png", "page.html"])
        for name, size in (("icon.png", (240, 240)), ("banner.png", (1440, 491))):
            png = (events / name).read_bytes()
            self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
            self.assertEqual(struct.unpack(">II", png[16:24]), size)


if __name__ == "__main__":
    unittest.main()
