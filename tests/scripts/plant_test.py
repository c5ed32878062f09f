"""Holds scripts/plant to what its share claims: a plant as CI would meet it (formatted, a figure a number alone),
every variant of a journey, several plants of one file at once, and the cases that a ctest run failed."""

import importlib.machinery
import importlib.util
import re
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def load_plant():
    loader = importlib.machinery.SourceFileLoader("plant", str(ROOT / "scripts/plant"))
    spec = importlib.util.spec_from_loader("plant", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


plant = load_plant()


def compiles(source):
    with tempfile.NamedTemporaryFile("w", suffix=".cpp") as file:
        file.write(source)
        file.flush()
        return subprocess.run(["g++", "-std=c++20", "-fsyntax-only", file.name], capture_output=True).returncode == 0


class Figure(unittest.TestCase):
    def test_a_number_is_planted_and_anything_else_fails_to_build(self):
        cases = [("int", True), ("double", True), ("long long", True), ("std::string", False),
                 ("const char*", False), ("Kind", False)]
        for type_name, builds in cases:
            with self.subTest(type_name):
                planted = plant.figure_planted("value", "+")
                source = ("#include <string>\n#include <type_traits>\nenum class Kind { A, B };\n"
                          f"auto Shown({type_name} value) {{ return {planted}; }}\n")
                self.assertEqual(compiles(source), builds)


class Journeys(unittest.TestCase):
    def test_every_variant_of_a_journey_and_no_other_journey(self):
        pattern = re.compile(plant.journey_regex(["chest", "store"]))
        for name, matches in [("journey.chest", True), ("journey.chest.th", True), ("journey.chest.zone", True),
                              ("journey.store.1280x720", True), ("journey.chest-odds", False),
                              ("journey.kept-folder.twice", False), ("chest", False)]:
            with self.subTest(name):
                self.assertEqual(bool(pattern.fullmatch(name)), matches)

    def test_the_cases_a_ctest_run_failed(self):
        log = ("The following tests FAILED:\n\t 12 - journey.chest.th (Failed)\n\t 40 - store.Chests.Buy (Timeout)\n"
               "\t 41 - journey.lobby (Subprocess aborted)\nErrors while running CTest\n")
        self.assertEqual(plant.failed_cases(log), ["journey.chest.th", "store.Chests.Buy", "journey.lobby"])

    def test_the_rows_a_sweep_failed_or_its_group_whole(self):
        log = ("FAULT store page (new player), content/daily_pack//refresh: its tap sent RefreshDailyGift\n"
               "FAULT store page (new player), refresh_dialog/frame//pay: it shows\n"
               "FAULT store page (rich), blocks/gift_pack[1]: it shows the price\n[  FAILED  ] Groups/ControlSweep\n")
        self.assertEqual(plant.failed_rows("pages", log),
                         ["sweep pages: store page: new player", "sweep pages: store page: rich"])
        self.assertEqual(plant.failed_rows("war", "[  FAILED  ] Groups/ControlSweep.x/war\n"), ["sweep war"])


class Planting(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        (self.root / "src").mkdir()
        self.file = self.root / "src/shown.cpp"
        self.file.write_text("int A(int x) { return x; }\nint B(int y) { return y; }\n")
        (self.root / ".clang-format").write_text((ROOT / ".clang-format").read_text())
        for command in (["init", "-q"], ["add", "."], ["-c", "user.name=t", "-c", "user.email=t@t", "commit", "-qm", "t"]):
            subprocess.run(["git", *command], cwd=self.root, check=True)
        self.saved_root, plant.ROOT = plant.ROOT, self.root

    def tearDown(self):
        plant.ROOT = self.saved_root
        self.folder.cleanup()

    def place(self, name, planted):
        text = self.file.read_text()
        start = text.index(name)
        return plant.Place("clip", self.file, start, start + len(name), name, planted, text)

    def test_plants_of_one_file_go_in_together_formatted_and_come_out_as_git_holds_it(self):
        first, second = self.place("return x;", "return   x+1;"), self.place("return y;", "return y-1;")
        overlapping = self.place("x; }", "z; }")
        planted = plant.plant_together([first, second, overlapping])
        text = self.file.read_text()
        self.assertEqual(len(planted), 2)
        self.assertIn(second, planted)
        self.assertIn("return y - 1;", text)
        self.assertEqual(("return x + 1;" in text) + ("return z;" in text), 1, text)
        self.assertEqual(subprocess.run(["clang-format", "--dry-run", "--Werror", str(self.file)],
                                        cwd=self.root).returncode, 0)
        plant.put_back()
        self.assertEqual(self.file.read_text(), "int A(int x) { return x; }\nint B(int y) { return y; }\n")


if __name__ == "__main__":
    unittest.main()
