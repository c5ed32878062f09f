"""Holds every text of every sheet to the glossary: a thing is named by its language's own word, a hand by its name."""

import re
import sys
import tempfile
import unittest
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
GLOSSARY = "glossary.tsv"
HANDS = "texts/battle_rules.tsv"  # The hands' names, as the rows, the rules and the battle show them.
LANGUAGES = "Chinese English SimpleChinese Vietnamese BahasaMelayu Indonesian Japanese Thai".split()
HEADER = ["key", *LANGUAGES]
LATIN = "A-Za-z\u00c0-\u024f\u1e00-\u1eff"
# Words in these are written apart; in the others a word is found wherever its letters stand.
SPACED = {"English", "Vietnamese", "BahasaMelayu", "Indonesian"}
# The endings that these languages join to a word: "Guildmu", "petinya".
ENDINGS = {"BahasaMelayu": "(?:mu|nya|ku)?", "Indonesian": "(?:mu|nya|ku)?"}
MARKUP = re.compile(r"<[^<>]*>|\{[^{}]*\}|\\n")


def read_sheet(path):
    """The rows of a sheet as (place, key, {language: text})."""
    lines = path.read_text(encoding="utf-8").split("\n")
    rows = [(n, line.split("\t")) for n, line in enumerate(lines, start=1) if line.strip() and line[0] != "#"]
    if not rows or rows[0][1] != HEADER:
        raise ValueError(f"{path}:1: the header must be {' '.join(HEADER)}")
    return [(f"{path}:{n}", cells[0], dict(zip(LANGUAGES, cells[1:]))) for n, cells in rows[1:]]


def pattern(words, language):
    """Finds any of `words` in a text of `language`: a whole word where words are spaced, else anywhere."""
    words = sorted(words, key=len, reverse=True)
    alternatives = "|".join(re.escape(word) for word in words)
    if language in SPACED:
        return re.compile(rf"(?<![{LATIN}])(?:{alternatives}){ENDINGS.get(language, '')}(?![{LATIN}])", re.I)
    return re.compile(alternatives, re.I)


def english_pattern(words):
    """An English word in a text of any language: a word of Latin letters, apart from others."""
    alternatives = "|".join(re.escape(word) for word in sorted(words, key=len, reverse=True))
    return re.compile(rf"(?<![{LATIN}])(?:{alternatives})(?![{LATIN}])", re.I)


class Thing:
    """One row of the glossary: its own words in each language and the words that are wrong for it."""

    def __init__(self, key, own, wrong, other_senses):
        self.key, self.own, self.wrong = key, own, wrong
        self.is_hand = key.startswith("hand:")
        self.other_senses = {
            language: re.compile("|".join(re.escape(p) for p in phrases), re.I) if phrases else None
            for language, phrases in other_senses.items()
        }
        # A language whose cell is "-" has no one word that the texts are held to name it by: only its wrong ones.
        self.own_pattern = {language: pattern(words, language) if words else None for language, words in own.items()}
        self.wrong_pattern = {}
        for language in LANGUAGES:
            words = set(wrong[language])
            if language != "English":
                # The English word is wrong in another language unless that language's own word is it.
                own_word = self.own_pattern[language]
                words |= {w for w in own["English"] + wrong["English"] if not (own_word and own_word.fullmatch(w))}
            find = pattern if language in SPACED else lambda words, _: english_pattern(words)
            self.wrong_pattern[language] = find(words, language) if words else None

    def plain(self, text, language):
        """`text` with the phrases where this thing's word means something else blanked out: its language's, and the
        English ones, which an English phrase left in another language keeps (a web address's /store/)."""
        for other in {self.other_senses[language], self.other_senses["English"]}:
            text = other.sub(lambda m: "_" * len(m.group()), text) if other else text
        return text


def parse_cell(cell):
    """"row / rows; wrong: line; not: in a row": its own words, the wrong ones, and phrases of another sense."""
    own, *parts = [part.strip() for part in cell.split(";")]
    words = {"wrong": [], "not": []}
    for part in parts:
        kind, _, listed = part.partition(":")
        if kind not in words:
            raise ValueError(f"a glossary cell's part is wrong: or not:, not {part}")
        words[kind] += [w.strip() for w in listed.split(",") if w.strip()]
    own = [w.strip() for w in own.split("/") if w.strip() and w.strip() != "-"]
    return own, words["wrong"], words["not"]


def read_glossary(content):
    hands = {key: texts for _, key, texts in read_sheet(content / HANDS)}
    things = []
    for place, key, cells in read_sheet(content / GLOSSARY):
        parsed = {language: parse_cell(cell) for language, cell in cells.items()}
        kind, _, name = key.partition(":")
        if kind == "hand":
            if name not in hands:
                raise ValueError(f"{place}: {HANDS} names no hand {name}")
            if any(own for own, _, _ in parsed.values()):
                raise ValueError(f"{place}: a hand's own name is the one {HANDS} gives it")
            parsed = {language: ([hands[name][language]], *rest) for language, (_, *rest) in parsed.items()}
        elif not parsed["English"][0]:
            raise ValueError(f"{place}: {key} needs its English word")
        things.append(Thing(key, *({l: cell[i] for l, cell in parsed.items()} for i in range(3))))
    return things


def sheets(content):
    for path in sorted(content.rglob("*.tsv")):
        if path != content / GLOSSARY:
            yield from read_sheet(path)


def named(things, text, language, within_others=False):
    """The things that `text` names, each word taken by the longest thing that holds it (Two Pair, not Pair). With
    `within_others`, a thing's word names whatever thing it holds besides (an arena rank names the arena, a life steal
    the life), a hand's name excepted: Two Pair never names a Pair."""
    found = set()
    spans = []
    for thing in sorted(things, key=lambda t: -max((len(w) for w in t.own[language]), default=0)):
        if not thing.own_pattern[language]:
            continue
        for match in thing.own_pattern[language].finditer(thing.plain(text, language)):
            if not any(start < match.end() and match.start() < end for start, end in spans):
                spans.append(match.span())
                found.add(thing.key)
            elif within_others and not thing.is_hand:
                found.add(thing.key)
    return found


def words_of(text, language):
    """`text` without its markup and placeholders; a line break parts words only where words are spaced, so that
    Japanese may break its playground's name, プレイ\\nグラウンド, where it fits."""
    return MARKUP.sub(lambda m: " " if language in SPACED or m.group() != "\\n" else "", text)


def faults(content):
    things = read_glossary(content)
    for place, key, texts in sheets(content):
        told = named(things, words_of(texts["English"], "English"), "English")
        for language, text in texts.items():
            text = words_of(text, language)
            for thing in things:
                wrong = thing.wrong_pattern[language]
                hit = wrong.search(thing.plain(text, language)) if wrong else None
                if hit:
                    yield f"{place}: {key}: the {language} text names the {thing.key} \"{hit.group()}\": {text}"
            if language == "English":
                continue
            # Each thing that the English text names is named in this language by this language's own word.
            shown = named(things, text, language, within_others=True)
            for thing in things:
                if thing.key in told and thing.key not in shown and thing.own_pattern[language]:
                    own = " / ".join(thing.own[language])
                    yield f"{place}: {key}: the {language} text doesn't name the {thing.key} as \"{own}\": {text}"


class GlossaryTest(unittest.TestCase):
    def test_every_text_names_each_thing_by_its_languages_own_word(self):
        found = list(faults(CONTENT))
        self.assertFalse(found, "\n" + "\n".join(found))

    def test_a_sheet_naming_a_thing_or_a_hand_by_another_word_fails(self):
        """The shipped glossary and hands, with a sheet of texts that no list names."""
        hands = {key: texts for _, key, texts in read_sheet(CONTENT / HANDS)}
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "texts").mkdir()
        (folder / GLOSSARY).write_text((CONTENT / GLOSSARY).read_text(encoding="utf-8"), encoding="utf-8")
        (folder / HANDS).write_text((CONTENT / HANDS).read_text(encoding="utf-8"), encoding="utf-8")

        def row(key, **texts):
            cells = {language: "ok" for language in LANGUAGES} | texts
            return "\t".join([key, *(cells[language] for language in LANGUAGES)])

        good = {language: f"{hands['TwoPair'][language]} +1" for language in LANGUAGES}
        cases = {
            # Thai calls the guild a club, a word that the glossary never lists.
            "ThaiGuild": {"English": "Guild shop", "Thai": "ร้านค้าชมรม"},
            # Japanese names a hand in English.
            "JapaneseHand": {"English": "Pair or better", "Japanese": "Pair以上"},
            # Malay names the pair, where the English names two of them.
            "MalayTwoPair": {**good, "BahasaMelayu": f"{hands['Pair']['BahasaMelayu']} +1"},
            # Vietnamese leaves a skill in English.
            "VietnameseSkill": {"English": "Skill on", "Vietnamese": "Skill bật"},
            # Thai names the season by the loan word that only the season pass's name keeps.
            "ThaiSeason": {"English": "Season ends in", "Thai": "ซีซันจบใน"},
            "ThaiSeasonPass": {"English": "Season Pass", "Thai": "ซีซันพาส"},
            # Indonesian names the battle by Malay's word; Chinese, held to no one word for it, names it freely.
            "IndonesianBattle": {"English": "Battle Rewards", "Indonesian": "Hadiah Pertempuran", "Chinese": "對局獎勵"},
            # Malay names a row's hand "tangan", its word for the hand that holds the heroes, where it is right.
            "MalayHand": {"English": "Any hand", "BahasaMelayu": "Sebarang tangan"},
            "MalayHeroHand": {"English": "Stays in your hand", "BahasaMelayu": "Kekal di tangan anda"},
            # Indonesian addresses the player as "Anda", where its texts say "kamu".
            "IndonesianAddress": {"English": "Sent to your mailbox", "Indonesian": "Dikirim ke kotak surat Anda"},
            # Thai names the arena rank by a loan word, where its texts say อันดับอารีน่า; Chinese by a step, not 段位.
            "ThaiArenaRank": {"English": "Unlocks at arena rank 2", "Thai": "ปลดล็อกที่แรงก์อารีน่า 2"},
            "ChineseArenaRank": {"English": "Unlocks at arena rank 2", "Chinese": "競技場第 2 階解鎖"},
            # The arena rank names the arena; Two Pair never names a Pair.
            "VietnameseArena": {"English": "Climb the arena", "Vietnamese": "Leo hạng đấu trường"},
            "VietnamesePair": {"English": "Pair or better", "Vietnamese": f"{hands['TwoPair']['Vietnamese']} trở lên"},
            # A line break within a word of a language unspaced keeps the word; where words are spaced it parts them.
            "JapaneseBrokenGuild": {"English": "Guild", "Japanese": "ギル\\nド", "Indonesian": "Gu\\nild"},
        }
        sheet = "\n".join(["\t".join(HEADER)] + [row(key, **texts) for key, texts in cases.items()])
        (folder / "texts" / "planted.tsv").write_text(sheet + "\n", encoding="utf-8")
        found = [line for line in faults(folder) if "planted.tsv" in line]
        for key, language in (
            ("ThaiGuild", "Thai"),
            ("JapaneseHand", "Japanese"),
            ("MalayTwoPair", "BahasaMelayu"),
            ("ThaiSeason", "Thai"),
            ("IndonesianBattle", "Indonesian"),
            ("MalayHand", "BahasaMelayu"),
            ("IndonesianAddress", "Indonesian"),
            ("ThaiArenaRank", "Thai"),
            ("ChineseArenaRank", "Chinese"),
            ("VietnamesePair", "Vietnamese"),
            ("JapaneseBrokenGuild", "Indonesian"),
        ):
            self.assertTrue(any(f": {key}: the {language} text" in line for line in found), (key, found))
        self.assertFalse([line for line in found if ": ThaiSeasonPass: the Thai text" in line])
        self.assertFalse([line for line in found if ": IndonesianBattle: the Chinese text" in line])
        self.assertFalse([line for line in found if ": MalayHeroHand: " in line])
        self.assertFalse([line for line in found if ": VietnameseArena: the Vietnamese text" in line])
        self.assertFalse([line for line in found if ": JapaneseBrokenGuild: the Japanese text" in line])
        self.assertTrue(any(': VietnameseSkill: the Vietnamese text names the skill "Skill"' in line for line in found))


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--list":
        print("\n".join(faults(CONTENT)))
        sys.exit(0)
    unittest.main()
