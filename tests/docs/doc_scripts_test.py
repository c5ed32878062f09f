"""Plays what the docs show, so that none goes stale: each block fenced as `drive` from standard input, as
`zandrel-drive -` reads it, in a folder of its own; each fenced as `sh` as it is pasted into a shell at the root of the
checkout. And holds what the docs say of the tree, the journeys and CI to what these are."""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DRIVER = os.environ.get("ZANDREL_DRIVE")  # ctest names it.
BLOCK = re.compile(r"^```drive\n(.*?)^```$", re.MULTILINE | re.DOTALL)
SHELL_BLOCK = re.compile(r"^```sh\n(.*?)^```$", re.MULTILINE | re.DOTALL)
CPP_BLOCK = re.compile(r"^```cpp\n(.*?)^```$", re.MULTILINE | re.DOTALL)
# A test that a block of C++ shows: `TEST_F(ChestRow, OpensItsDialog)`.
SHOWN_TEST = re.compile(r"^TEST(?:_F|_P)?\((\w+), (\w+)\)", re.MULTILINE)
# A line of a shell block that hands the local server a step.
SERVER_STEP = re.compile(r"^echo '([^']*)' >", re.MULTILINE)
# A program of a build, named by its build's folder.
BUILT_PROGRAM = re.compile(r"\bbuild/[a-z]+/bin/([\w-]+)")
# A shell block's program that is not on the path ends the block at once, in the background too, where -e doesn't
# reach, rather than leave what waits for it waiting until the guard.
NOT_FOUND = ('command_not_found_handle() { echo "$1: no such program on the path; a program of the build is named in'
             ' build/PRESET/bin/" >&2; kill -TERM 0; }\n')
# What a passage of prose may hold, so that each reads in one go: a paragraph, a list's item, a table's cell.
MOST_WORDS = 150
FENCE = re.compile(r"^\s*```")
LIST_ITEM = re.compile(r"^\s*(?:[-*+]|\d+\.)\s")
CELL_EDGE = re.compile(r"(?<!\\)\|")
# A journey's check of a number alone, in a script or a C++ test's string.
NUMBER_CHECK = re.compile(
    r'(?:^[ \t]*|\\n|")expect [^\s"\\]+ \\?"(\*[0-9][-0-9.,/:%]*\*?)\\?"(?=[ \t]*(?:#.*)?$|\\n|")', re.MULTILINE)


def blocks(fence):
    """Each block of the README and the docs so fenced, with the file and line where it starts."""
    for path in docs():
        text = path.read_text()
        for match in fence.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            yield f"{path.relative_to(ROOT)}:{line}", match.group(1)


def docs():
    """The README and each doc."""
    return [ROOT / "README.md", *sorted((ROOT / "docs").rglob("*.md"))]


def passages(text):
    """Each paragraph, list item and table cell of a Markdown text, outside its fenced blocks, as the line where it
    starts and its words."""
    found, words, start, fenced = [], [], 0, False
    def end():
        if words:
            found.append((start, words.copy()))
        words.clear()
    for number, line in enumerate(text.splitlines(), 1):
        stripped = line.strip()
        if FENCE.match(line):
            end()
            fenced = not fenced
        elif fenced:
            continue
        elif not stripped or stripped.startswith("#"):
            end()
        elif stripped.startswith("|"):
            end()
            found.extend((number, cell.split()) for cell in CELL_EDGE.split(stripped.strip("|")))
        else:
            if LIST_ITEM.match(line) or not words:
                end()
                start = number
            words.extend(stripped.split())
    end()
    return found


def private_address():
    """A loopback address of this process's own, clear of those that the programs choose for themselves."""
    bits = os.getpid() | 1 << 23
    return f"127.{bits >> 16 & 0xFF}.{bits >> 8 & 0xFF}.{bits & 0xFF}"


def end_group(group):
    """Ends the processes of a group, a server and what it started, and waits a while for them to go."""
    deadline = time.monotonic() + 10
    try:
        os.killpg(group, signal.SIGTERM)
        while time.monotonic() < deadline:
            os.killpg(group, 0)
            time.sleep(0.1)
    except ProcessLookupError:
        pass


class DocScripts(unittest.TestCase):
    def test_the_docs_show_scripts(self):
        self.assertTrue(list(blocks(BLOCK)), "no block of the docs is fenced as drive")
        self.assertTrue(list(blocks(SHELL_BLOCK)), "no block of the docs is fenced as sh")

    def test_each_script_plays(self):
        for place, script in blocks(BLOCK):
            with self.subTest(place), tempfile.TemporaryDirectory() as folder:
                # Run elsewhere than the journeys' folder, so that an include is read from where the driver says.
                played = subprocess.run([DRIVER, "--shots", folder, "-"], input=script, cwd=folder,
                                        capture_output=True, text=True, timeout=900)
                self.assertEqual(played.returncode, 0, f"{place}:\n{played.stderr[-4000:]}")

    def test_each_shell_block_runs_as_pasted(self):
        """Each command succeeds, in the order written, with none of the game's programs on the path, and each
        step that it hands the local server is done."""
        programs = Path(DRIVER).parent
        path = os.pathsep.join(folder for folder in os.environ["PATH"].split(os.pathsep)
                               if not (Path(folder) / "zandrel-drive").exists())
        for place, block in blocks(SHELL_BLOCK):
            with self.subTest(place), tempfile.TemporaryDirectory() as folder:
                missing = [name for name in BUILT_PROGRAM.findall(block) if not (programs / name).exists()]
                self.assertFalse(missing, f"{place}: the build has no {', '.join(missing)}")
                # The programs named by their build's folder are this build's; the server listens on an address of
                # this test's own.
                script = NOT_FOUND + BUILT_PROGRAM.sub(lambda named: f"{programs}/{named[1]}", block).replace(
                    "127.0.0.1", private_address())
                steps = SERVER_STEP.findall(block)
                output, errors = Path(folder, "output"), Path(folder, "errors")
                with output.open("w") as out, errors.open("w") as err:
                    shell = subprocess.Popen(["bash", "-e", "-c", script], cwd=ROOT, stdin=subprocess.DEVNULL,
                                             stdout=out, stderr=err, start_new_session=True,
                                             env={**os.environ, "PATH": path, "TMPDIR": folder})
                    try:
                        status = shell.wait(timeout=180)
                        # The server reads its steps between its calls: each is answered, one way or the other.
                        deadline = time.monotonic() + 30
                        while status == 0 and time.monotonic() < deadline and not all(
                                f"done: {step}\n" in output.read_text() or f"{step}: " in errors.read_text()
                                for step in steps):
                            time.sleep(0.1)
                    except subprocess.TimeoutExpired:
                        status = "still running after 180 s"
                    finally:
                        end_group(shell.pid)
                said = f"{place}:\n{output.read_text()[-2000:]}\n{errors.read_text()[-4000:]}"
                self.assertEqual(status, 0, said)
                for step in steps:
                    self.assertIn(f"done: {step}\n", output.read_text(), f"{step} was not done: {said}")

    def test_no_passage_runs_past_its_most_words(self):
        """A paragraph, a list's item or a table's cell of the README and the docs is read in one go: a record too
        long for one is rows of its own."""
        long = [f"{path.relative_to(ROOT)}:{line}: {len(words)} words"
                for path in docs() for line, words in passages(path.read_text()) if len(words) > MOST_WORDS]
        self.assertFalse(long, f"passages of more than {MOST_WORDS} words")

    def test_each_test_shown_is_one(self):
        """A test that the docs show, to be run by its name, is one of the tests, as they write it."""
        sources = "\n".join(source.read_text() for source in sorted((ROOT / "tests").rglob("*.cpp")))
        shown = [(place, test, block[test.start():block.find("\n}\n", test.start()) + 3])
                 for place, block in blocks(CPP_BLOCK) for test in SHOWN_TEST.finditer(block)]
        self.assertTrue(shown, "no block of the docs shows a test")
        for place, test, whole in shown:
            self.assertTrue(test[0] in sources, f"{place}: no test is {test[1]}.{test[2]}")
            self.assertTrue(whole in sources, f"{place}: {test[1]}.{test[2]} is no longer as shown")

    def test_the_servers_root_holds_what_its_doc_names(self):
        text = (ROOT / "docs/devserver.md").read_text()
        claim = re.search(r"The root of `devserver/` holds only the server itself: (.*?)\.\s", text, re.DOTALL)
        self.assertTrue(claim, "docs/devserver.md no longer says what the root of devserver/ holds")
        named = {name.rstrip("/") for name in re.findall(r"`([^`]+)`", claim.group(1))}
        # Beside the features' folders, each named after the one of src/ that it serves.
        features = {folder.name for folder in (ROOT / "src").iterdir() if folder.is_dir()}
        held = {entry.name for entry in (ROOT / "devserver").iterdir()} - features
        self.assertEqual(named, held)

    def test_the_folders_of_tests_without_a_program_are_those_that_the_building_doc_names(self):
        text = (ROOT / "docs/building.md").read_text()
        claim = re.search(r"`FOLDER-tests`, the tests\s+of a folder of `tests/`, for each but (.*?)\.\s", text,
                          re.DOTALL)
        self.assertTrue(claim, "docs/building.md no longer says which folders of tests/ have no program")
        named = {name.rstrip("/") for name in re.findall(r"`([^`]+)`", claim.group(1))}
        programs = {program.name.removesuffix("-tests") for program in Path(DRIVER).parent.glob("*-tests")}
        self.assertEqual(named, {folder.name for folder in (ROOT / "tests").iterdir() if folder.is_dir()} - programs)

    def test_a_number_is_checked_whatever_follows_it(self):
        """A journey that checks a number alone reads it still when its text puts a word after it, as a language may:
        an English text that becomes `{0} left` keeps what the check means."""
        sources = [*sorted((ROOT / "tests").rglob("*.drive")), *sorted((ROOT / "tests").rglob("*.cpp")),
                   *sorted((ROOT / "docs").rglob("*.md"))]
        checks = [(source, pattern) for source in sources for pattern in NUMBER_CHECK.findall(source.read_text())]
        self.assertTrue(checks, "no journey checks a number alone")
        for source, pattern in checks:
            number = pattern.strip("*")
            reads = re.fullmatch(".*".join(map(re.escape, pattern.split("*"))), f"{number} left")
            self.assertTrue(reads, f"{source.relative_to(ROOT)}: {pattern} does not read \"{number} left\"")

    def test_the_readme_names_what_ci_runs(self):
        """The README's summary of .ci/run names each script and program that it runs."""
        run = [line for line in (ROOT / ".ci/run").read_text().splitlines() if not line.lstrip().startswith("#")]
        ran = {Path(name).name if "/bin/" in name else name
               for name in re.findall(r"(?<![\w/.])(\./\w+|scripts/[\w-]+|build/\w+/bin/[\w-]+)", "\n".join(run))}
        summary = next((paragraph for paragraph in (ROOT / "README.md").read_text().split("\n\n")
                        if "`.ci/run` runs" in paragraph), "")
        self.assertTrue(ran)
        for name in sorted(ran):
            self.assertIn(f"`{name}", summary, f"the README's summary of .ci/run leaves out {name}")


if __name__ == "__main__":
    if not DRIVER:
        sys.exit("Set ZANDREL_DRIVE to the driver, as ctest does.")
    unittest.main()
