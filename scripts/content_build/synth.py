"""A small synthesiser: instruments, the notes they play, and the mixing of notes into a clip."""

import functools
import math
import random
from dataclasses import dataclass

RATE = 32000
TABLE_SIZE = 2048
SILENCE = 0.012  # A decaying note ends at this level.
ECHOES = ((0.043, 0.5), (0.097, 0.4), (0.173, 0.3), (0.281, 0.2), (0.409, 0.12))  # Seconds and level.


@dataclass(frozen=True)
class Partial:
    """One oscillator: a wave given by its harmonics, or band-passed noise when it has none."""

    harmonics: tuple = (1,)
    ratio: float = 1
    level: float = 1
    decay: float = math.inf  # Seconds to fall to a third.


@dataclass(frozen=True)
class Instrument:
    partials: tuple
    attack: float = 0.003
    release: float = 0.06
    vibrato: float = 0
    rings: bool = False  # A struck note dies away by itself, whatever its written length.
    drop: float = 0  # A drum's pitch starts this much higher, as a share, and falls at once.


NOISE = ()
SAW = tuple(1 / n**1.4 for n in range(1, 9))
INSTRUMENTS = {
    "sine": Instrument((Partial(),), attack=0.006, release=0.04),
    "harp": Instrument((Partial((1, 0.25), decay=0.3), Partial((0, 0.4, 0.3, 0.15, 0.1), decay=0.08)), rings=True),
    "lute": Instrument((Partial((1, 0.5, 0.3), decay=0.16), Partial(SAW, 2, 0.4, 0.05)), rings=True),
    "wood": Instrument((Partial(decay=0.045), Partial(ratio=3.9, level=0.3, decay=0.012)), 0.001, rings=True),
    "bell": Instrument(
        (Partial(decay=0.28), Partial(ratio=2, level=0.3, decay=0.16), Partial(ratio=4.1, level=0.15, decay=0.05)),
        rings=True,
    ),
    "metal": Instrument(
        tuple(Partial(ratio=r, level=1 / r, decay=0.11 / r**0.5) for r in (1, 1.51, 2.76, 3.43)), 0.001, rings=True
    ),
    "flute": Instrument((Partial((1, 0.22, 0.08)),), attack=0.04, release=0.1, vibrato=0.004),
    "reed": Instrument((Partial((1, 0.1, 0.45, 0.05, 0.2), level=0.7),), attack=0.02, vibrato=0.003),
    "horn": Instrument((Partial((1, 0.7, 0.45, 0.25, 0.12, 0.06), level=0.6, decay=2),), 0.025, 0.12, 0.002),
    "strings": Instrument((Partial(SAW, 0.998, 0.4), Partial(SAW, 1.002, 0.4)), 0.14, 0.35, 0.002),
    "bass": Instrument((Partial((1, 0.5, 0.2, 0.08), decay=0.5),), attack=0.008),
    "buzz": Instrument((Partial(SAW, 0.98, 0.5), Partial(SAW, 1.02, 0.5)), attack=0.01, vibrato=0.03),
    "drum": Instrument((Partial(decay=0.11), Partial(NOISE, 6, 0.35, 0.02)), 0.001, rings=True, drop=1.2),
    "snare": Instrument((Partial(NOISE, decay=0.05), Partial(ratio=0.1, level=0.4, decay=0.03)), 0.001, rings=True),
    "tick": Instrument((Partial(NOISE, decay=0.014),), 0.001, rings=True),
    "crash": Instrument((Partial(NOISE, decay=0.25),), 0.002, rings=True),
    "wind": Instrument((Partial(NOISE),), attack=0.09, release=0.12),
}


@functools.lru_cache(maxsize=512)
def note(instrument, start_hz, end_hz, seconds):
    """The samples of one note, gliding from one pitch to another over its written length."""
    if instrument.rings:
        total = max(partial.decay for partial in instrument.partials) * -math.log(SILENCE)
    else:
        total = seconds + instrument.release
    times = [i / RATE for i in range(int(total * RATE))]
    pitches = [start_hz * (end_hz / start_hz) ** (t / seconds) if t < seconds else end_hz for t in times]
    if instrument.vibrato:
        pitches = [hz * (1 + instrument.vibrato * math.sin(t * 5.5 * math.tau)) for hz, t in zip(pitches, times)]
    if instrument.drop:
        pitches = [hz * (1 + instrument.drop * math.exp(-t * 45)) for hz, t in zip(pitches, times)]
    samples = []
    for partial in instrument.partials:
        mix(samples, _tone(partial, pitches) if partial.harmonics else _noise(partial, pitches))
    for seconds_of_ramp, direction, first in ((instrument.attack, 1, 0), (instrument.release, -1, -1)):
        ramp = seconds_of_ramp * RATE
        for i in range(min(int(ramp), len(samples))):
            samples[first + direction * i] *= i / ramp
    return samples


def mix(track, samples, start=0, gain=1):
    """Adds samples into a track, which grows to hold them."""
    end = start + len(samples)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = [old + new * gain for old, new in zip(track[start:end], samples)]


def add_echo(track, amount):
    dry = list(track)
    for seconds, level in ECHOES:
        mix(track, dry, int(seconds * RATE), level * amount)


def wrap(track, seconds):
    """Folds what rings past the end back onto the start, so that the clip loops without a seam."""
    length = round(seconds * RATE)
    tail = track[length:]
    track[length:] = []
    track.extend([0.0] * (length - len(track)))
    mix(track, tail[:length])


@functools.lru_cache(maxsize=None)
def _wave_table(harmonics):
    angles = (math.tau * i / TABLE_SIZE for i in range(TABLE_SIZE))
    return [sum(level * math.sin(angle * n) for n, level in enumerate(harmonics, start=1)) for angle in angles]


def _tone(partial, pitches):
    audible = int(RATE / 2 / (max(pitches) * partial.ratio))  # Higher harmonics would alias.
    table = _wave_table(partial.harmonics[:audible])
    stride, fall = partial.ratio * TABLE_SIZE / RATE, math.exp(-1 / (partial.decay * RATE))
    samples, phase, level = [], 0.0, partial.level
    for hz in pitches:
        samples.append(table[int(phase) % TABLE_SIZE] * level)
        phase += hz * stride
        level *= fall
    return samples


def _noise(partial, pitches):
    """White noise through a state-variable band-pass filter that follows the pitch."""
    source, fall = random.Random(1), math.exp(-1 / (partial.decay * RATE))
    samples, low, band, level = [], 0.0, 0.0, partial.level
    for hz in pitches:
        tuning = min(1.1, math.tau * hz * partial.ratio / RATE)
        low += tuning * band
        band += tuning * (source.random() * 2 - 1 - low - 0.7 * band)
        samples.append(band * level * 0.8 / tuning**0.5)
        level *= fall
    return samples
