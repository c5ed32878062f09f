"""Turns the features' text sheets, a column a language, into the one table a language that the game reads."""

import re

from .output import ContentError

FOLDER_OF_LANGUAGE = {
    "Chinese": "TW",
    "English": "EN",
    "SimpleChinese": "CN",
    "Vietnamese": "VN",
    "BahasaMelayu": "MY",
    "Indonesian": "ID",
    "Japanese": "JP",
    "Thai": "TH",
}
HEADER = ["key", *FOLDER_OF_LANGUAGE]
# Languages that write a word of several syllables with a space between each.
SPACES_SYLLABLES = {"Vietnamese"}
# Languages whose lines break inside a word unless the game knows the word: Vietnamese between its syllables, Thai
# where its segmenter doesn't know a word of the game's.
KEPT_WHOLE_BY_TRANSLATION = {"Vietnamese", "Thai"}
ONE_ENGLISH_WORD = re.compile(r"[A-Za-z]+(?:['-][A-Za-z]+)*")
PLACEHOLDER = re.compile(r"\{(\d+)[^{}]*\}")


def build(folder, output):
    rows = _read_sheets(sorted(folder.rglob("*.tsv")))
    for column, code in enumerate(FOLDER_OF_LANGUAGE.values(), start=1):
        lines = ["key,text"] + [row[0] + "," + row[column].replace(",", "\\c") for row in rows]
        output.write(f"LocalizationText/{code}/LocalizationText.csv", ("\n".join(lines) + "\n").encode())


def build_words(source, output):
    """The words that a line never breaks inside, a file a language: each of the glossary's own words for a thing, or
    the words that its why: quotes where the language names the thing in several ways, the hands' names that it refers
    to, the names of the tables' rows (heroes, arcanes, skills), each part between spaces, and the words that
    words/<language>.txt lists beside the glossary. The game keeps them whole where its script has no spaces and a
    dictionary finds the breaks. A language that spaces its syllables, as Vietnamese, keeps a glossary's or a listed
    word of several whole, "anh hùng", "miễn phí", since a line that breaks between them breaks inside the word."""
    texts = {row[0]: row for row in _read_sheets(sorted((source / "texts").rglob("*.tsv")))}
    names = [row for sheet in sorted((source / "tables").rglob("*.tsv")) for row in _read_sheets([sheet])
             if row[0].partition(".")[2] == "Name"]
    glossary = _rows(source / "glossary.tsv") if (source / "glossary.tsv").is_file() else []
    for column, (language, code) in enumerate(FOLDER_OF_LANGUAGE.items(), start=1):
        phrases, whole = [row[column] for row in names], []
        word_list = source / "words" / f"{language}.txt"
        if word_list.is_file():
            whole += [line.strip() for line in word_list.read_text(encoding="utf-8").splitlines()
                      if line.strip() and not line.startswith("#")]
        if language in KEPT_WHOLE_BY_TRANSLATION:
            whole += _words_of_one_english_word(texts.values(), column, language)
        for place, row in glossary:
            if len(row) != len(HEADER):
                raise ContentError(f"{place}: error: {len(row)} cells instead of {len(HEADER)}")
            own, *parts = row[column].split(";")
            (whole if language in SPACES_SYLLABLES else phrases).extend(
                word.strip() for word in own.split("/") if word.strip() != "-")
            # A cell "-" names the thing in several ways, the words that its why: quotes.
            for part in parts:
                kind, _, listed = part.partition(":")
                if kind.strip() == "why":
                    (whole if language in SPACES_SYLLABLES else phrases).extend(re.findall(r'"([^"]+)"', listed))
            if row[0].startswith("hand:"):
                hand = texts.get(row[0].partition(":")[2])
                if not hand:
                    raise ContentError(f"{place}: error: no text names the hand {row[0]}")
                phrases.append(hand[column])
        if language not in SPACES_SYLLABLES:
            phrases, whole = phrases + whole, []
        parts = {word for phrase in phrases for word in phrase.replace("\\n", " ").split()}
        parts |= {" ".join(word.lower().split()) for word in whole}
        words = sorted(word for word in parts if any(letter.isalpha() for letter in word))
        if words:
            output.write(f"LocalizationText/{code}/Words.txt", "".join(word + "\n" for word in words).encode())


def _words_of_one_english_word(rows, column, language):
    """A text whose English is one word ("Vouchers", "Connection", "Level-up") is one word in the languages whose lines
    the game must not break inside a word, as Vietnamese's "Phiếu Mua" of two syllables and Thai's การเชื่อมต่อ, which
    the segmenter parts after การ and after เชื่อม. A Vietnamese text of more than three syllables is a phrase."""
    english = HEADER.index("English")
    for row in rows:
        text = row[column]
        if not ONE_ENGLISH_WORD.fullmatch(row[english]) or "\\n" in text:
            continue
        if language in SPACES_SYLLABLES and 1 < len(text.split()) <= 3 or language not in SPACES_SYLLABLES and " " not in text:
            yield text


def build_table(sheet, relative, output):
    """The keys "7.Name" and "7.Story" make the row 7 with two text columns; a key without a dot has one.

    Keys that begin with an underscore only name their rows in the sheet: such a table has no key column.
    """
    titles, rows = {}, {}
    for row in _read_sheets([sheet]):
        key, _, title = row[0].partition(".")
        titles.setdefault(title or "text")
        rows.setdefault(key, []).append(row)
    for column, code in enumerate(FOLDER_OF_LANGUAGE.values(), start=1):
        lines = [["key", *titles]]
        lines += [[key, *(cell[column].replace(",", "\\c") for cell in cells)] for key, cells in rows.items()]
        if all(key.startswith("_") for key in rows):
            lines = [line[1:] for line in lines]
        output.write(f"LocalizationText/{code}/{relative}", "".join(",".join(line) + "\n" for line in lines).encode())


def _read_sheets(sheets):
    rows, faults, place_of_key = [], [], {}
    for sheet in sheets:
        for place, row in _rows(sheet):
            first_place = place_of_key.setdefault(row[0], place)
            fault = _fault(row) if first_place == place else f"already defined at {first_place}"
            if fault:
                faults.append(f"{place}: error: {row[0]}: {fault}")
            rows.append(row)
    if faults:
        raise ContentError("\n".join(faults))
    return rows


def _rows(sheet):
    lines = enumerate(sheet.read_text(encoding="utf-8").split("\n"), start=1)
    rows = [(f"{sheet}:{number}", line.split("\t")) for number, line in lines if line.strip() and line[0] != "#"]
    if not rows or rows[0][1] != HEADER:
        raise ContentError(f"{sheet}:1: error: the header must be, tab separated: {' '.join(HEADER)}")
    return rows[1:]


def _fault(row):
    if len(row) != len(HEADER):
        return f"{len(row)} cells instead of {len(HEADER)}"
    if "," in row[0]:
        return "a key cannot hold a comma"
    placeholders = set(PLACEHOLDER.findall(row[HEADER.index("English")]))
    for title, cell in zip(HEADER, row):
        if not cell:
            return f"the {title} cell is empty"
        if title != "key" and set(PLACEHOLDER.findall(cell)) != placeholders:
            return f"the {title} text has other placeholders than the English one"
    return None
