#!/usr/bin/env python3
"""Turns the recipes in content/sounds/ into WAV files. docs/sound.md describes the language.

Usage: sounds.py CONTENT_FOLDER OUTPUT_FOLDER
"""

import functools
import hashlib
import json
import math
import operator
import random
import re
import sys
import wave
from array import array
from dataclasses import dataclass, field, fields
from pathlib import Path

RATE = 32000
TABLE_SIZE = 2048
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
# The strength of each harmonic. Waves are summed from these, which keeps high notes free of aliasing.
HARMONICS = {
    "sine": lambda n: 1 if n == 1 else 0,
    "triangle": lambda n: (n % 2) * (-1) ** (n // 2) / n**2,
    "square": lambda n: (n % 2) / n,
    "saw": lambda n: 1 / n,
}
WAVES = [*HARMONICS, "noise"]


class RecipeError(Exception):
    pass


@dataclass(frozen=True)
class Layer:
    """One oscillator with its envelope and filters. Times are in seconds."""

    wave: str
    hz: float = 0
    ratio: float = 1
    gain: float = 1
    at: float = 0
    length: float = 0
    attack: float = 0.003
    decay: float = 0
    release: float = 0.03
    slide: float = 1
    glide: float = 0.05
    vibrato: float = 0
    lowpass: float = 0
    highpass: float = 0
    sweep: float = 1


@dataclass(frozen=True)
class Play:
    """A line of notes for an instrument. Times are in beats."""

    instrument: str
    notes: tuple
    place: str = field(repr=False)
    at: float = 0
    step: float = 1
    gain: float = 1
    hold: float = 0.9
    times: float = 1
    transpose: float = 0


@dataclass
class Recipe:
    kind: str
    name: str
    place: str = field(repr=False)
    layers: list = field(default_factory=list)
    plays: list = field(default_factory=list)
    tempo: float = 60
    beats: float = 0
    level: float = 0.7
    echo: float = 0
    delay: float = 0.11


def read_options(words, kind):
    known = [option.name for option in fields(kind) if option.type is float]
    options = {}
    for word in words:
        name, _, value = word.partition("=")
        if name not in known:
            raise RecipeError(f'unknown option "{name}"')
        if not re.fullmatch(r"-?\d*\.?\d+", value) or (float(value) < 0 and name != "transpose"):
            raise RecipeError(f'"{value}" is not a valid {name}')
        options[name] = float(value)
    return options


def frequency(note):
    """A drum hit, "x", is played as A4."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", "A4" if note == "x" else note)
    if not match:
        raise RecipeError(f'"{note}" is not a note')
    letter, accidental, octave = match.groups()
    semitone = SEMITONES[letter] + {"": 0, "#": 1, "b": -1}[accidental] + 12 * int(octave)
    return 440 * 2 ** ((semitone - 57) / 12)


def read_notes(words):
    """Gives one (frequencies, steps) pair for each note, chord or rest."""
    notes = []
    for word in words:
        if word == "-" and notes:
            notes[-1] = (notes[-1][0], notes[-1][1] + 1)
        elif word != "|":
            notes.append((() if word == "." else tuple(map(frequency, word.split("+"))), 1))
    return tuple(notes)


def read_line(line, place, recipes, current):
    head, _, notes = line.partition(":")
    keyword, *words = head.split() or [":"]
    if keyword in ("instrument", "sound", "music"):
        if not words or not re.fullmatch(r"\w+", words[0]):
            raise RecipeError(f"{keyword} needs a name")
        key = (keyword == "instrument", words[0])
        if key in recipes:
            raise RecipeError(f'"{words[0]}" is already defined at {recipes[key].place}')
        current = recipes[key] = Recipe(keyword, words[0], place, **read_options(words[1:], Recipe))
        if not current.tempo or (keyword == "music" and not current.beats):
            raise RecipeError("music needs a tempo and its beats")
    elif current and keyword == "play" and words:
        current.plays.append(Play(words[0], read_notes(notes.split()), place, **read_options(words[1:], Play)))
    elif current and keyword in WAVES:
        current.layers.append(Layer(keyword, **read_options(words, Layer)))
    else:
        raise RecipeError(f'cannot read "{line}"')
    return current


def read_recipes(folder):
    """Gives the instruments and the sounds, each by name."""
    recipes = {}
    for path in sorted(folder.rglob("*.sound")):
        current = None
        for number, line in enumerate(path.read_text().splitlines(), 1):
            place = f"{path}:{number}"
            line = re.sub(r"(^|\s)#.*", "", line).strip()
            try:
                current = read_line(line, place, recipes, current) if line else current
            except RecipeError as error:
                raise RecipeError(f"{place}: {error}") from None
    instruments = {recipe.name: tuple(recipe.layers) for recipe in recipes.values() if recipe.kind == "instrument"}
    sounds = {recipe.name: recipe for recipe in recipes.values() if recipe.kind != "instrument"}
    for play in (play for recipe in sounds.values() for play in recipe.plays):
        if play.instrument not in instruments:
            raise RecipeError(f'{play.place}: unknown instrument "{play.instrument}"')
    return instruments, sounds


@functools.cache
def wave_table(name, harmonics):
    partials = [(n, HARMONICS[name](n)) for n in range(1, harmonics + 1) if HARMONICS[name](n)]
    turn = math.tau / TABLE_SIZE
    return [sum(strength * math.sin(n * i * turn) for n, strength in partials) for i in range(TABLE_SIZE)]


def oscillate(layer, hz, count):
    if layer.wave == "noise":
        draw = random.Random(repr(layer)).random
        return [draw() * 2 - 1 for _ in range(count)]
    table = wave_table(layer.wave, max(1, min(12, int(RATE / 2 / (hz * max(layer.slide, 1))))))
    step = hz * TABLE_SIZE / RATE
    if layer.slide == 1 and not layer.vibrato:
        return [table[int(i * step) % TABLE_SIZE] for i in range(count)]
    # The phase is the integral of a pitch that eases towards its slide and wavers about it.
    glide = max(layer.glide * RATE, 1)
    waver = math.tau * 5.5 / RATE
    slide, bend, depth = layer.slide, (1 - layer.slide) * glide, layer.vibrato / waver
    return [
        table[int(step * (slide * i + bend * (1 - math.exp(-i / glide)) + depth * math.sin(i * waver))) % TABLE_SIZE]
        for i in range(count)
    ]


def low_pass(samples, cutoff, sweep=1):
    """Two gentle poles, whose cutoff is multiplied by `sweep` over the length of the samples."""
    pull = 1 - math.exp(-math.tau * cutoff / RATE)
    growth = (max(min(pull * sweep, 1), 1e-6) / pull) ** (1 / len(samples))
    first = second = 0.0
    filtered = []
    for sample in samples:
        first += (sample - first) * pull
        second += (first - second) * pull
        pull *= growth
        filtered.append(second)
    return filtered


def shape(samples, layer):
    fall = math.exp(-1 / (layer.decay * RATE)) if layer.decay else 1
    samples = [sample * layer.gain * fall**i for i, sample in enumerate(samples)]
    attack, release = int(layer.attack * RATE), int(layer.release * RATE)
    for i in range(min(attack, len(samples))):
        samples[i] *= i / attack
    for i in range(min(release, len(samples))):
        samples[-1 - i] *= i / release
    return samples


def render_layer(layer, hz, held):
    """A layer that decays rings out; any other lasts as long as its note is held."""
    seconds = layer.length or layer.decay * 5 or held
    samples = oscillate(layer, (layer.hz or hz) * layer.ratio or hz, max(1, int((seconds + layer.release) * RATE)))
    if layer.lowpass:
        samples = low_pass(samples, layer.lowpass, layer.sweep)
    if layer.highpass:
        samples = list(map(operator.sub, samples, low_pass(samples, layer.highpass)))
    return shape(samples, layer)


def mix(track, samples, seconds):
    start = int(seconds * RATE)
    end = start + len(samples)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = map(operator.add, track[start:end], samples)


@functools.cache
def render_note(layers, hz, held, gain):
    note = []
    for layer in layers:
        mix(note, render_layer(layer, hz, held), layer.at)
    return [sample * gain for sample in note]


def perform(track, play, layers, beat):
    position = play.at
    rings_out = all(layer.length or layer.decay for layer in layers)
    for frequencies, steps in play.notes * int(play.times):
        held = 0 if rings_out else (steps - 1 + play.hold) * play.step * beat
        for hz in frequencies:
            mix(track, render_note(layers, hz * 2 ** (play.transpose / 12), held, play.gain), position * beat)
        position += steps * play.step


def wrap(track, seconds):
    """What rings past the end of a loop sounds over its beginning, so that there is no seam."""
    count = int(seconds * RATE)
    loop = [0.0] * count
    for start in range(0, len(track), count):
        mix(loop, track[start : start + count], 0)
    return loop


def render(recipe, instruments):
    beat = 60 / recipe.tempo
    track = list(render_note(tuple(recipe.layers), 440, 0.2, 1))
    for play in recipe.plays:
        perform(track, play, instruments[play.instrument], beat)
    if recipe.echo:
        echo = track
        for repeat in (1, 2):
            echo = [sample * recipe.echo for sample in echo]
            mix(track, echo, recipe.delay * repeat)
    if recipe.kind == "music":
        track = wrap(track, recipe.beats * beat)
    peak = max(map(abs, track), default=0)
    if not peak:
        raise RecipeError(f'{recipe.place}: "{recipe.name}" makes no sound')
    scale = min(recipe.level, 1) * 32767 / peak
    return array("h", [int(sample * scale) for sample in track])


def write_wave(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(samples.tobytes())


def fingerprint(recipe, instruments):
    used = [instruments[play.instrument] for play in recipe.plays]
    return hashlib.sha256(Path(__file__).read_bytes() + repr((recipe, used)).encode()).hexdigest()


def generate(source, output):
    instruments, sounds = read_recipes(source)
    output.mkdir(parents=True, exist_ok=True)
    ledger = output / "fingerprints.json"
    previous = json.loads(ledger.read_text()) if ledger.exists() else {}
    # Without the ledger an interrupted run cannot leave a file that passes for current.
    ledger.unlink(missing_ok=True)
    current = {name: fingerprint(recipe, instruments) for name, recipe in sounds.items()}
    for name, recipe in sounds.items():
        path = output / f"{name}.wav"
        if previous.get(name) != current[name] or not path.exists():
            write_wave(path, render(recipe, instruments))
    for path in output.glob("*.wav"):
        if path.stem not in sounds:
            path.unlink()
    ledger.write_text(json.dumps(current))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        generate(Path(sys.argv[1]) / "sounds", Path(sys.argv[2]) / "sounds")
    except RecipeError as failure:
        sys.exit(str(failure))
