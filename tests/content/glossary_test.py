"""Holds every text that the player reads to the glossary: a thing is named by its language's own word, a hand by its
name. The texts are the sheets', the server's news and pages, the templates' own and the local server's messages."""

import html.parser
import re
import sys
import tempfile
import unittest
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
SERVER = CONTENT.parent / "devserver"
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

    def __init__(self, key, own, wrong, other_senses, said):
        self.key, self.own, self.wrong, self.said = key, own, wrong, said
        self.is_hand = key.startswith("hand:")
        self.other_senses = {
            language: re.compile("|".join(re.escape(p) for p in phrases), re.I) if phrases else None
            for language, phrases in other_senses.items()
        }
        # A language whose cell is "-" has no one word that the texts are held to name it by: only its wrong ones.
        self.own_pattern = {language: pattern(words, language) if words else None for language, words in own.items()}
        # The words that its why: quotes, of which a text names it by one where the others name it by theirs.
        self.said_pattern = {language: pattern(words, language) if words else None for language, words in said.items()}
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
    """"row / rows; wrong: line; not: in a row": its own words, the wrong ones, phrases of another sense, and for a
    cell "-" without words, why its language has none."""
    own, *parts = [part.strip() for part in cell.split(";")]
    words = {"wrong": [], "not": [], "why": []}
    for part in parts:
        kind, _, listed = part.partition(":")
        if kind not in words:
            raise ValueError(f"a glossary cell's part is wrong:, not: or why:, not {part}")
        words[kind] += [listed.strip()] if kind == "why" else [w.strip() for w in listed.split(",") if w.strip()]
    own = [w.strip() for w in own.split("/") if w.strip() and w.strip() != "-"]
    said = [word for why in words["why"] for word in re.findall(r'"([^"]+)"', why)]
    return own, words["wrong"], words["not"], words["why"], said


def plural(name):
    """An English name's plural, as the texts write it: Flushes, Pairs."""
    return name + ("es" if re.search(r"(?:s|sh|ch|x)$", name, re.I) else "s")


def read_glossary(content):
    """The glossary's things, and what is wrong with its rows: a "-" is a choice that its cell explains, never a hole
    that leaves a language free to name the thing two ways."""
    hands = {key: texts for _, key, texts in read_sheet(content / HANDS)}
    things, problems = [], []
    for place, key, cells in read_sheet(content / GLOSSARY):
        parsed = {language: parse_cell(cell) for language, cell in cells.items()}
        kind, _, name = key.partition(":")
        if kind == "hand":
            if name not in hands:
                raise ValueError(f"{place}: {HANDS} names no hand {name}")
            if any(own for own, *_ in parsed.values()):
                raise ValueError(f"{place}: a hand's own name is the one {HANDS} gives it")
            parsed = {language: ([hands[name][language]], *rest) for language, (_, *rest) in parsed.items()}
            # An English text names hands as it names rows, in the plural too: "flushes come easily".
            parsed["English"][0].append(plural(hands[name]["English"]))
        elif not parsed["English"][0]:
            raise ValueError(f"{place}: {key} needs its English word")
        for language, (own, _, _, why, _) in parsed.items():
            if not own and not any(why):
                problems.append(f"{place}: {key}: the {language} cell is \"-\" with no why: for it")
            elif own and why:
                problems.append(f"{place}: {key}: the {language} cell names its word and says why it has none")
        things.append(Thing(key, *({l: cell[i] for l, cell in parsed.items()} for i in (0, 1, 2, 4))))
    return things, problems


def sheets(content):
    for path in sorted(content.rglob("*.tsv")):
        if path != content / GLOSSARY:
            yield from read_sheet(path)


# The language codes that name the server's pages and that the client sends, in the sheets' order of languages.
CODES = dict(zip("TW EN CN VN MY ID JP TH".split(), LANGUAGES))
# The elements whose words a page shows as one text, and the attributes that it shows besides.
BLOCKS = {"title", "h1", "h2", "h3", "h4", "p", "li", "a", "td", "th", "button", "label", "option"}
SHOWN_ATTRIBUTES = {"alt", "title", "placeholder"}


class PageText(html.parser.HTMLParser):
    """A page's texts in order: each block's words, and each attribute that the page shows."""

    def __init__(self):
        super().__init__()
        self.texts, self.open = [], []

    def handle_starttag(self, tag, attributes):
        self.texts += [value for name, value in attributes if name in SHOWN_ATTRIBUTES and value and value.strip()]
        if tag in BLOCKS:
            self.open.append([])

    def handle_endtag(self, tag):
        if tag in BLOCKS and self.open:
            text = " ".join("".join(self.open.pop()).split())
            if text:
                self.texts.append(text)

    def handle_data(self, data):
        if self.open:
            self.open[-1].append(data)


def page_texts(path):
    reader = PageText()
    reader.feed(path.read_text(encoding="utf-8"))
    reader.close()
    return reader.texts


def page_language(path):
    """A page's language and the name that its translations share: server/site/TH/PrivacyPolicy.html,
    server/news/TH.html and server/events/festival.TH.html are Thai; a page that names no language, festival.html, is
    the English one that the server gives to a language without its own."""
    *folders, name = path.parts
    stem, _, code = path.stem.rpartition(".") if "." in path.stem else ("", "", path.stem)
    if code in CODES:
        return CODES[code], "/".join([*folders, f"{stem or '*'}{path.suffix}"])
    for n, folder in enumerate(folders):
        if folder in CODES:
            return CODES[folder], "/".join([*folders[:n], "*", *folders[n + 1 :], name])
    return "English", "/".join([*folders, name])


def pages(content):
    """Each text of the server's pages as the eight languages show it. The pages of one name are read side by side,
    block by block; where their blocks differ in number, each page is one text."""
    groups = {}
    for path in sorted(content.rglob("*.html")):
        language, name = page_language(path.relative_to(content))
        groups.setdefault(name, {})[language] = page_texts(path)
    for name, translated in sorted(groups.items()):
        english = translated.get("English", [])
        texts = {language: translated.get(language, english) for language in LANGUAGES}
        if len({len(blocks) for blocks in texts.values()}) == 1:
            for n in range(len(english)):
                yield f"{content.name}/{name}: block {n + 1}", f"{name}#{n + 1}", {l: texts[l][n] for l in LANGUAGES}
        else:
            yield f"{content.name}/{name}", name, {language: " ".join(texts[language]) for language in LANGUAGES}


LITERAL = re.compile(r'\b(?:text|placeholder)="([^"$]*[^\W\d_][^"$]*)"')


def template_texts(content):
    """A template's own text, such as "VS", is shown alike in every language."""
    for path in sorted(content.rglob("*.xml")):
        for n, line in enumerate(path.read_text(encoding="utf-8").split("\n"), start=1):
            for match in LITERAL.finditer(line):
                text = html.unescape(match.group(1))
                yield f"{path}:{n}", text, {language: text for language in LANGUAGES}


# Comments, numbers (10'000), string and character literals, braces and commas, and the other tokens of C++.
CPP_TOKEN = re.compile(
    r"""//[^\n]*|/\*.*?\*/|\d[\w'.]*|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'|[{},]|[^\s{},"'/]+|/""", re.S
)
FOREIGN = re.compile(r"(?![\x00-\x7f])[^\W\d_]")


def unquote(literal):
    """A C++ literal's text as the server sends it: "\\n" and "\n" break a line, "\\c" is the guild war's comma."""
    text = re.sub(r"\\(.)", lambda m: {"n": "\\n", "t": " "}.get(m.group(1), m.group(1)), literal[1:-1])
    return text.replace("\\c", ",")


def braces(source):
    """The source's tokens as nested lists, a brace's contents split into items at its commas. An item is a list of
    its parts: a literal's text (its adjacent literals joined), a nested brace, or a token."""
    stack, opened = [[[]]], []
    line, counted = 1, 0
    for match in CPP_TOKEN.finditer(source):
        token = match.group()
        line, counted = line + source.count("\n", counted, match.start()), match.start()
        if token.startswith(("//", "/*")):
            continue
        item = stack[-1][-1]
        if token == "{":
            stack.append([[]])
            opened.append(line)
        elif token == "}" and len(stack) > 1:
            group = stack.pop()
            stack[-1][-1].append(("braces", [part for part in group if part], opened.pop()))
        elif token == ",":
            stack[-1].append([])
        elif token[0] == '"':
            if item and item[-1][0] == "literal":
                item[-1] = ("literal", item[-1][1] + unquote(token), item[-1][2])
            else:
                item.append(("literal", unquote(token), line))
        else:
            item.append(("token", token, line))
    return stack[0]


def literals(item):
    """The literals of an item in order, through its braces."""
    for kind, value, where in item:
        if kind == "literal":
            yield value, where
        elif kind == "braces":
            for inner in value:
                yield from literals(inner)


def lone_literal(item):
    return item[0][1] if len(item) == 1 and item[0][0] == "literal" else None


def server_texts(server):
    """The local server's messages: each table of texts by language code, in either of its two shapes, a brace
    `{"TH", texts...}` a language, or, in a file that lists the codes' order, a brace of eight texts in that order.
    A text in a script other than Latin that neither shape holds fails, since the check would not read it."""
    for path in sorted([*server.rglob("*.cpp"), *server.rglob("*.h")]):
        source = path.read_text(encoding="utf-8")
        tree = braces(source)
        found, rows = set(), []

        def groups(items):
            for item in items:
                for kind, value, _ in item:
                    if kind == "braces":
                        yield value
                        yield from groups(value)

        orders = [codes for codes in ([lone_literal(inner) for inner in value] for value in groups(tree))
                  if len(codes) == len(CODES) and set(codes) == set(CODES)]
        order = [CODES[code] for code in orders[0]] if orders else None

        def walk(items):
            table = {}
            for item in items:
                for kind, value, where in item:
                    if kind != "braces":
                        continue
                    codes = [lone_literal(inner) for inner in value]
                    if len(value) == len(CODES) and set(codes) == set(CODES):
                        continue
                    elif len(value) > 1 and codes[0] in CODES and codes[1] not in CODES:
                        language = CODES[codes[0]]
                        if language in table:
                            rows.append(table)
                            table = {}
                        table[language] = (list(literals([part for inner in value[1:] for part in inner])), where)
                        if len(table) == len(CODES):
                            rows.append(table)
                            table = {}
                        continue
                    elif order and len(value) == len(order) and all(code is not None for code in codes):
                        rows.append({language: ([inner[0][1:]], where) for language, inner in zip(order, value)})
                        continue
                    walk(value)
            if table:
                rows.append(table)

        walk(tree)
        for table in rows:
            if len(table) != len(CODES):
                missing = ", ".join(language for language in LANGUAGES if language not in table)
                first = min(where for _, where in table.values())
                yield "fault", f"{path}:{first}: the server's texts lack {missing}", None
                continue
            counts = {len(texts) for texts, _ in table.values()}
            first = min(where for _, where in table.values())
            if len(counts) != 1:
                yield "fault", f"{path}:{first}: the server's texts differ in number between languages", None
                continue
            for n in range(counts.pop()):
                texts = {language: table[language][0][n][0] for language in LANGUAGES}
                found |= {table[language][0][n] for language in LANGUAGES}
                yield "text", f"{path}:{table['English'][0][n][1]}", texts
        for text, where in literals([part for item in tree for part in item]):
            if FOREIGN.search(text) and (text, where) not in found:
                yield "fault", f"{path}:{where}: a text in no table of languages that this check reads: {text}", None


def shown_texts(content, server):
    """Every text that the player may be shown, as ("text", place, key, {language: text}), and each thing that keeps
    one from being read, as ("fault", place, key, None)."""
    for place, key, shown in [*sheets(content), *pages(content), *template_texts(content)]:
        yield "text", place, key, shown
    if server:
        for kind, place, shown in server_texts(server):
            yield kind, place, place.rpartition("/")[2], shown


def named(things, text, language, within_others=False):
    """The things that `text` names, each word taken by the longest thing that holds it (Two Pair, not Pair). With
    `within_others`, a thing's word names whatever thing it holds besides (an arena rank names the arena, a life steal
    the life), a hand's name excepted: Two Pair never names a Pair, and one of the words that a "-" cell's why: quotes
    names its thing."""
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
    if within_others:
        said = [thing for thing in things if thing.said_pattern[language]]
        found |= {thing.key for thing in said if thing.said_pattern[language].search(thing.plain(text, language))}
    return found


def words_of(text, language):
    """`text` without its markup and placeholders; a line break parts words only where words are spaced, so that
    Japanese may break its playground's name, プレイ\\nグラウンド, where it fits."""
    return MARKUP.sub(lambda m: " " if language in SPACED or m.group() != "\\n" else "", text)


# A word that the English texts use this often, and that five of the other seven languages name by one word in nine of
# its texts in ten, is a thing of the glossary's kind; where a text names it by none of a language's usual words while
# five of the others name it by theirs, the language names one thing two ways.
OFTEN, SETTLED_LANGUAGES, SETTLED_SHARE, AGREEING = 5, 5, 0.9, 5
OTHER_LANGUAGES = [language for language in LANGUAGES if language != "English"]
ENGLISH_WORD = re.compile(r"[A-Za-z][a-z]+")


def english_words(text):
    """The words of an English text, a plural as its singular: "chests" is "chest", "class" stays."""
    words = {word.lower() for word in ENGLISH_WORD.findall(words_of(text, "English"))}
    return {w[:-1] if len(w) > 4 and w.endswith("s") and not w.endswith("ss") else w for w in words}


def units(text, language):
    """What may name a thing in a text: its words and pairs of words where words are spaced, without the endings that
    join them ("perisaimu" is "perisai"); elsewhere any run of up to six letters."""
    text = words_of(text, language).lower()
    if language in SPACED:
        ending = re.compile(r"(?<=[a-z]{4})(?:mu|nya|ku)$") if language in ENDINGS else None
        words = [ending.sub("", w) if ending else w for w in re.findall(rf"[{LATIN}]+", text)]
        return set(words) | {f"{a} {b}" for a, b in zip(words, words[1:])}
    runs = re.split(r"[\s\d\W_]+", text)
    return {run[i : i + n] for run in runs for n in range(1, 7) for i in range(len(run) - n + 1)}


def variations(content, server=None):
    """Each text where a language names a thing of the glossary's kind otherwise than its other texts do, where the
    glossary has no row for it: a row gives the thing its word in each language, or says why a language has none."""
    things, _ = read_glossary(content)
    held = {word for thing in things for words in thing.own["English"] for word in english_words(words)}
    shown = {}
    for kind, place, key, texts in shown_texts(content, server):
        if kind == "text" and not re.search(r"://", texts["English"]):
            shown.setdefault(tuple(texts.values()), (place, key, texts))
    shown = list(shown.values())
    having = {language: {} for language in OTHER_LANGUAGES}
    for n, (_, _, texts) in enumerate(shown):
        for language in OTHER_LANGUAGES:
            for unit in units(texts[language], language):
                having[language].setdefault(unit, set()).add(n)
    naming = {}
    for n, (_, _, texts) in enumerate(shown):
        for word in english_words(texts["English"]):
            naming.setdefault(word, set()).add(n)
    for word, named in sorted(naming.items()):
        if len(named) < OFTEN or len(word) < 4 or word in held:
            continue
        usual = {}
        for language in OTHER_LANGUAGES:
            counts = {}
            for n in named:
                for unit in units(shown[n][2][language], language):
                    counts[unit] = counts.get(unit, 0) + 1
            # The unit that most of its texts hold, and that is found with the word at least as often as without it.
            fitting = [
                (count, len(unit), unit) for unit, count in counts.items() if 2 * count >= len(having[language][unit])
            ]
            if fitting:
                count, _, unit = max(fitting)
                if count >= SETTLED_SHARE * len(named):
                    usual[language] = unit
        if len(usual) < SETTLED_LANGUAGES:
            continue
        for language, unit in usual.items():
            for n in sorted(named - having[language][unit]):
                agreeing = sum(1 for other, theirs in usual.items() if other != language and n in having[other][theirs])
                if agreeing >= min(AGREEING, len(usual) - 1):
                    place, key, texts = shown[n]
                    yield (
                        f"{place}: {key}: the {language} text names the {word} otherwise than its others, "
                        f"\"{unit}\": {texts[language]}"
                    )


def faults(content, server=None):
    things, problems = read_glossary(content)
    yield from problems
    for kind, place, key, texts in shown_texts(content, server):
        if kind == "fault":
            yield place
            continue
        told = named(things, words_of(texts["English"], "English"), "English")
        shown = {
            language: named(things, words_of(text, language), language, within_others=True)
            for language, text in texts.items()
            if language != "English"
        }
        alone = {
            thing.key: {l for l, t in texts.items() if words_of(t, l).strip().lower() in map(str.lower, thing.own[l])}
            for thing in things
        }
        for language, text in texts.items():
            text = words_of(text, language)
            # A text that is a thing's word and no more, where English and five others say more of it: the skill's
            # pill that tells it will fire, "Skill on", is never the skill's name alone.
            for thing in things:
                if language == "English" or language not in alone[thing.key] or "English" in alone[thing.key]:
                    continue
                saying_more = [l for l in OTHER_LANGUAGES if l != language and l not in alone[thing.key]]
                if thing.key in told and len(saying_more) >= AGREEING:
                    yield (f"{place}: {key}: the {language} text is the {thing.key} alone, where the others say more: "
                           f"{words_of(texts['English'], 'English')}")
            for thing in things:
                wrong = thing.wrong_pattern[language]
                hit = wrong.search(thing.plain(text, language)) if wrong else None
                if hit:
                    yield f"{place}: {key}: the {language} text names the {thing.key} \"{hit.group()}\": {text}"
            if language == "English":
                continue
            # Each thing that the English text names is named in this language by this language's own word.
            for thing in things:
                if thing.key in told and thing.key not in shown[language] and thing.own_pattern[language]:
                    own = " / ".join(thing.own[language])
                    yield f"{place}: {key}: the {language} text doesn't name the {thing.key} as \"{own}\": {text}"
        # A language that names a thing in several ways, by the words that its "-" cell's why: quotes, names it by one
        # of them where the others name it by theirs: Thai's battle is never "การรบ" beside the others' battle.
        for thing in things:
            if thing.key not in told:
                continue
            for language in [l for l in shown if thing.said_pattern[l] and thing.key not in shown[l]]:
                agreeing = sum(1 for other in shown if other != language and thing.key in shown[other])
                if agreeing >= AGREEING:
                    said = " / ".join(f'"{word}"' for word in thing.said[language])
                    yield (
                        f"{place}: {key}: the {language} text names the {thing.key} by none of its words, {said}: "
                        f"{words_of(texts[language], language)}"
                    )


class GlossaryTest(unittest.TestCase):
    def test_every_text_names_each_thing_by_its_languages_own_word(self):
        found = list(faults(CONTENT, SERVER))
        self.assertFalse(found, "\n" + "\n".join(found))

    def test_no_language_names_a_thing_of_the_glossarys_kind_two_ways(self):
        found = list(variations(CONTENT, SERVER))
        self.assertFalse(found, "\n" + "\n".join(found))

    def test_a_second_word_for_one_thing_is_found_where_the_glossary_has_no_row(self):
        lantern = {
            "Chinese": "燈籠", "English": "lantern", "SimpleChinese": "灯笼", "Vietnamese": "đèn lồng",
            "BahasaMelayu": "tanglung", "Indonesian": "lentera", "Japanese": "ランタン", "Thai": "โคม",
        }
        rows = [f"Lit{n}\t" + "\t".join(f"{lantern[language]} {n}" for language in LANGUAGES) for n in range(18)]
        # Thai names one lantern by another word, and Malay one more by its word with an ending: "tanglungnya".
        rows.append("Torch\t" + "\t".join(lantern[language] for language in LANGUAGES[:-1]) + "\tตะเกียง")
        rows.append("Own\t" + "\t".join(lantern[l] + ("nya" if l == "BahasaMelayu" else "") for l in LANGUAGES))
        # A lantern-jaw is no lantern: no other language names it by its word either.
        rows.append("Jaw\t" + "\t".join("lantern jaw" if l == "English" else "x" for l in LANGUAGES))
        sheet = "\n".join(["\t".join(HEADER), *rows]) + "\n"

        content, server = self.shipped_glossary()
        (content / "texts" / "planted.tsv").write_text(sheet, encoding="utf-8")
        found = list(variations(content, server))
        self.assertEqual([line.split(": ")[1:3] for line in found if "planted.tsv" in line],
                         [["Torch", 'the Thai text names the lantern otherwise than its others, "โคม"']])

        # A row for the lantern leaves it to the glossary, which holds Thai to its word.
        row = "lantern\t" + "\t".join(lantern.values()) + "\n"
        content, server = self.shipped_glossary(row)
        (content / "texts" / "planted.tsv").write_text(sheet, encoding="utf-8")
        self.assertFalse([line for line in variations(content, server) if "planted.tsv" in line])
        self.assertTrue([line for line in faults(content, server) if ": Torch: the Thai text doesn't name" in line])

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
            # The English names hands in the plural too; a mode of high cards is no hand.
            "ChineseFlushes": {"English": "Flushes come easily", "Chinese": "清一色更容易"},
            "HighCards": {"English": "Only high cards are dealt"},
            # Vietnamese names the Common rarity as the Normal form, "Thường"; its skill pill names the skill alone
            # where the others say it will fire, though a tab of skills may be the word alone.
            "VietnameseCommon": {"English": "Common", "Vietnamese": "Thường"},
            "VietnameseSkillAlone": {"English": "Skill on", "Vietnamese": "Kỹ năng"},
            "VietnameseSkills": {"English": "Skills", "Vietnamese": "Kỹ năng"},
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
            ("ChineseFlushes", "Chinese"),
            ("VietnameseCommon", "Vietnamese"),
            ("VietnameseSkillAlone", "Vietnamese"),
        ):
            self.assertTrue(any(f": {key}: the {language} text" in line for line in found), (key, found))
        self.assertFalse([line for line in found if ": ThaiSeasonPass: the Thai text" in line])
        self.assertFalse([line for line in found if ": IndonesianBattle: the Chinese text" in line])
        self.assertFalse([line for line in found if ": MalayHeroHand: " in line])
        self.assertFalse([line for line in found if ": VietnameseArena: the Vietnamese text" in line])
        self.assertFalse([line for line in found if ": JapaneseBrokenGuild: the Japanese text" in line])
        self.assertFalse([line for line in found if ": HighCards: " in line])
        self.assertFalse([line for line in found if ": VietnameseSkills: the Vietnamese text" in line])
        self.assertTrue(any(': VietnameseSkill: the Vietnamese text names the skill "Skill"' in line for line in found))

    def shipped_glossary(self, extra_rows=""):
        """A content folder holding the shipped glossary and hands, and a server's folder beside it."""
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        content, server = root / "content", root / "server"
        (content / "texts").mkdir(parents=True)
        server.mkdir()
        (content / GLOSSARY).write_text((CONTENT / GLOSSARY).read_text(encoding="utf-8") + extra_rows, encoding="utf-8")
        (content / HANDS).write_text((CONTENT / HANDS).read_text(encoding="utf-8"), encoding="utf-8")
        return content, server

    def test_the_servers_pages_templates_and_messages_are_held_as_the_sheets_are(self):
        content, server = self.shipped_glossary()
        pages = {
            # A news item names a row's hand "tangan" in Malay and the arena "สนามประลอง" in Thai.
            "news/EN.html": "<h1>The Arena Is Open</h1><p>Your rows hold a hand each.</p>",
            "news/MY.html": "<h1>Arena Kini Dibuka</h1><p>Setiap baris memegang satu tangan.</p>",
            "news/TH.html": "<h1>สนามประลองเปิดแล้ว</h1><p>แต่ละแถวถือชุดไพ่หนึ่งชุด</p>",
            # A page says "guild" in Malay and "ID ผู้เล่น" in Thai, in one of its blocks.
            "site/EN/PrivacyPolicy.html": "<title>Zandrel</title><p>We keep your player id.</p><p>Guild notices</p>",
            "site/MY/PrivacyPolicy.html": "<title>Zandrel</title><p>Kami simpan ID pemain anda.</p><p>Notis guild</p>",
            "site/TH/PrivacyPolicy.html": "<title>Zandrel</title><p>เราเก็บ ID ผู้เล่น ของคุณ</p><p>ประกาศกิลด์</p>",
            # An event's page in English serves the languages without their own, whose words it then lacks.
            "events/festival.html": "<p>Open the chest</p>",
            "events/festival.TH.html": "<p>เปิดหีบ</p>",
        }
        for name, page in pages.items():
            (content / "server" / name).parent.mkdir(parents=True, exist_ok=True)
            (content / "server" / name).write_text(f"<html><body>{page}</body></html>", encoding="utf-8")
        (content / "templates").mkdir()
        (content / "templates" / "badge.xml").write_text(
            '<Box><Text text="VS"/><Text text="Guild"/><Text key="Guild"/></Box>', encoding="utf-8"
        )
        codes = ", ".join(f'{{"{code}", {{"Arena", "ok"}}}}' for code in CODES if code != "TH")
        (server / "notes.cpp").write_text(
            "// A table by language code, one with a language missing, one in the codes' order, a text in none.\n"
            f'const Texts kNotes{{{codes}, {{"TH", {{"สนามประลอง", "ok"}}}}}};\n'
            f"const Texts kShort{{{codes}}};\n"
            'constexpr const char* kOrder[] = {"TW", "EN", "CN", "VN", "MY", "ID", "JP", "TH"};\n'
            'const char* kTitles[] = {"ok", "Deck", "ok", "ok", "ok", "ok", "ok", "เด็ค"};\n'
            'std::string Lost() { return "ข้อความ"; }\n',
            encoding="utf-8",
        )
        found = list(faults(content, server))
        for place, language, word in (
            ("news/*.html: block 2", "BahasaMelayu", "tangan"),
            ("news/*.html: block 1", "Thai", "สนามประลอง"),
            ("PrivacyPolicy.html: block 3", "BahasaMelayu", "guild"),
            ("PrivacyPolicy.html: block 2", "Thai", "ID ผู้เล่น"),
            ("festival.html: block 1", "Japanese", "chest"),
            ("badge.xml:1", "Thai", "Guild"),
            ("notes.cpp:2", "Thai", "สนามประลอง"),
            ("notes.cpp:5", "SimpleChinese", "牌组"),
        ):
            hit = [line for line in found if place in line and f"the {language} text " in line]
            self.assertTrue([line for line in hit if f'"{word}"' in line], (place, language, found))
        self.assertTrue([line for line in found if "notes.cpp:3: the server's texts lack Thai" in line], found)
        self.assertTrue([line for line in found if "notes.cpp:6: a text in no table" in line], found)
        self.assertFalse([line for line in found if "festival" in line and "the Thai text" in line])
        self.assertFalse([line for line in found if '"VS"' in line or "notes.cpp:5: notes.cpp:5: the Thai" in line])

    def test_a_language_of_many_words_names_a_thing_by_one_that_its_why_quotes(self):
        """A "-" cell is held to the words that its why: quotes where the other languages name the thing by theirs."""
        shipped = {key: texts for _, key, texts in read_sheet(CONTENT / "texts" / "battle_history.tsv")}
        details = shipped["BattleRecordsDetail"]
        cases = {
            # Thai, Japanese, Malay and Chinese each name one battle by a word that their cells never give.
            "ThaiBattle": ("Thai", "รายละเอียดการรบ"),
            "JapaneseBattle": ("Japanese", "ファイトの詳細"),
            "MalayBattle": ("BahasaMelayu", "Butiran perlawanan"),
            "ChineseBattle": ("Chinese", "比賽詳情"),
            # Thai's fighting, "สู้", is one of its words.
            "ThaiFight": ("Thai", "รายละเอียดการสู้"),
        }
        rows = [f"{key}\t" + "\t".join(text if l == language else details[l] for l in LANGUAGES)
                for key, (language, text) in cases.items()]
        # Where the others leave the battle unsaid too, the English word is in another sense.
        rows.append("Unsaid\t" + "\t".join("Battle details" if l == "English" else "x" for l in LANGUAGES))
        content, server = self.shipped_glossary()
        (content / "texts" / "planted.tsv").write_text("\n".join(["\t".join(HEADER), *rows]) + "\n", encoding="utf-8")
        found = [line.split(": ")[1:3] for line in faults(content, server) if "planted.tsv" in line]
        self.assertEqual(
            [(key, said.split(" text")[0]) for key, said in found],
            [(key, f"the {language}") for key, (language, _) in cases.items() if key != "ThaiFight"],
            found,
        )

    def test_a_dash_says_why_its_language_has_no_word(self):
        def row(key, **cells):
            cells = {"English": key} | cells
            return "\t".join([key, *(cells.get(language, "-; why: planted") for language in LANGUAGES)]) + "\n"

        content, server = self.shipped_glossary(
            row("lantern", Thai="-")
            + row("beacon", Vietnamese="-; wrong: đèn")
            + row("torch", Japanese="トーチ; why: planted")
        )
        found = list(faults(content, server))
        self.assertEqual(
            sorted(line.partition(": ")[2] for line in found if "glossary.tsv" in line),
            [
                'beacon: the Vietnamese cell is "-" with no why: for it',
                'lantern: the Thai cell is "-" with no why: for it',
                "torch: the Japanese cell names its word and says why it has none",
            ],
        )


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--list":
        print("\n".join([*faults(CONTENT, SERVER), *variations(CONTENT, SERVER)]))
        sys.exit(0)
    unittest.main()
