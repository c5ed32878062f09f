"""Reads the sound recipes (content/sound/README.md) and synthesises each into a WAV file, cached by its hash."""

import array
import hashlib
import os
import re
import wave
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

from . import synth
from .output import ContentError, cache_folder

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
DEFAULTS = {"step": "0.07", "gain": "1", "at": "0", "shift": "0", "octave": "3", "echo": "0.25", "peak": "0.6"}


@dataclass
class Recipe:
    place: str
    options: dict
    layers: list = field(default_factory=list)


def build(folder, output):
    cache = cache_folder() / "sounds"
    cache.mkdir(exist_ok=True)
    synthesiser = Path(synth.__file__).read_bytes() + Path(__file__).read_bytes()
    missing = {}
    for book in sorted(folder.glob("*.txt")):
        for name, recipe in _read_book(book).items():
            digest = hashlib.sha256(synthesiser + repr((recipe.options, recipe.layers)).encode()).hexdigest()
            cached = cache / f"{digest[:24]}.wav"
            output.link(f"sound/{book.stem}/{name}.wav", cached)
            if not cached.exists():
                missing[cached] = recipe
    if missing:
        with ProcessPoolExecutor(min(4, os.cpu_count() or 1)) as pool:
            list(pool.map(_write_clip, missing.keys(), missing.values()))


def _read_book(book):
    recipes = {}
    for number, line in enumerate(book.read_text().splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        place = f"{book}:{number}"
        if not line[0].isspace():
            head, _, line = line.partition(":")
            (name,), options = _split(head)
            recipe = recipes[name] = Recipe(place, options)
        for layer in filter(str.strip, line.split(";")):
            recipe.layers += _read_layer(layer, recipes, place)
    return {name: recipe for name, recipe in recipes.items() if not name.startswith("_")}


def _split(text):
    words = [word for word in text.split() if word != "|"]
    return [word for word in words if "=" not in word], dict(word.split("=") for word in words if "=" in word)


def _read_layer(text, recipes, place):
    """A layer names an instrument, or an earlier recipe whose layers it borrows."""
    (source, *notes), options = _split(text)
    if source in synth.INSTRUMENTS:
        return [(source, notes, options)]
    if source not in recipes:
        raise ContentError(f"{place}: error: {source} is neither an instrument nor an earlier recipe")
    return [(options.get("on", name), played, _borrow(own, options)) for name, played, own in recipes[source].layers]


def _borrow(own, changes):
    def both(key):
        return float(own.get(key, DEFAULTS[key])), float(changes.get(key, DEFAULTS[key]))

    gains = both("gain")
    return {**own, **changes, "at": sum(both("at")), "shift": sum(both("shift")), "gain": gains[0] * gains[1]}


def _write_clip(path, recipe):
    try:
        track = _render(recipe)
    except (KeyError, TypeError, ValueError) as error:
        raise ContentError(f"{recipe.place}: error: cannot play this recipe: {error}") from error
    scale = 32767 * float({**DEFAULTS, **recipe.options}["peak"]) / max(map(abs, track))
    scratch = path.with_suffix(f".{os.getpid()}")
    with wave.open(str(scratch), "wb") as clip:
        clip.setparams((1, 2, synth.RATE, 0, "NONE", ""))
        clip.writeframes(array.array("h", [int(sample * scale) for sample in track]).tobytes())
    scratch.replace(path)


def _render(recipe):
    options = {**DEFAULTS, **recipe.options}
    track = []
    for instrument, notes, own in recipe.layers:
        _play(track, synth.INSTRUMENTS[instrument], notes, {**options, **own})
    synth.add_echo(track, float(options["echo"]))
    if "chords" in options:
        synth.wrap(track, _loop_seconds(options))
    return track


def _loop_seconds(options):
    return len(options["chords"].split(",")) * int(options["bar"]) * float(options["step"])


def _play(track, instrument, notes, options):
    """Plays a layer once or, in a tune, over and over until the chords run out."""
    time, step, gain = float(options["at"]), float(options["step"]), float(options["gain"])
    end = _loop_seconds(options) - step / 100 if "chords" in options else 0
    while True:
        for word in notes:
            pitches, _, steps = word.partition("*")
            seconds = float(steps or 1) * step
            for glide in pitches.split("+") if pitches != "-" else ():
                ends = [_hertz(pitch, time, options) for pitch in glide.split(">")]
                synth.mix(track, synth.note(instrument, ends[0], ends[-1], seconds), round(time * synth.RATE), gain)
            time += seconds
        if time >= end:
            return


def _hertz(pitch, time, options):
    if pitch.isdigit():
        number = _chord_tone(int(pitch), time, options)
    else:
        semitone, octave = _split_note(pitch)
        number = semitone + 12 * int(octave)
    return 440 * 2 ** ((number + float(options["shift"]) - 57) / 12)  # A4 is 57 semitones above C0.


def _chord_tone(degree, time, options):
    chords = options["chords"].split(",")
    bar = round(time / float(options["step"])) // int(options["bar"])
    root, quality = _split_note(chords[bar % len(chords)])
    triad = (0, 3, 7) if quality == "m" else (0, 4, 7)
    return (root + 5) % 12 - 5 + triad[degree % 3] + 12 * (int(options["octave"]) + degree // 3)  # Roots run G to F#.


def _split_note(text):
    match = re.fullmatch(r"([A-G])([#b]?)(.*)", text)
    if not match:
        raise ValueError(f"{text} is not a note")
    return SEMITONES[match[1]] + ACCIDENTALS[match[2]], match[3]
