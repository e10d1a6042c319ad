"""Performs the score: turns its written parts into timed notes."""

import random
import re
from typing import NamedTuple

import score

QUAVERS_PER_BAR = 8
TOKEN = re.compile(r"(?P<accent>>)?(?P<names>[^:']+)(?::(?P<length>\d+))?(?P<short>')?")
PITCH = re.compile(r"([A-G])([#b]?)(\d)")
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"b": -1, "": 0, "#": 1}

# Shares of a note's written length that sound.
HELD, SHORT = 0.95, 0.45

ACCENT = 10
OFFBEAT_EASING = 6
VELOCITY_SPREAD = 4
TIMING_SPREAD = 0.006


class Figure(NamedTuple):
    """A written note or chord; start and length are in quavers."""
    start: int
    length: int
    names: list[str]
    accented: bool
    short: bool


class Note(NamedTuple):
    """A sounding note; start and end are in seconds."""
    instrument: score.Instrument
    key: int
    velocity: int
    start: float
    end: float


def perform(song):
    """Returns the song's notes and its length in seconds."""
    notes = []
    clock = 0.0
    for section in song:
        if section.name == score.LEVEL_SECTION and abs(clock - score.LEVEL_SECONDS) > 1e-6:
            raise ValueError(f"{section.name} starts at {clock} s, not at {score.LEVEL_SECONDS} s")
        for part in section.parts:
            notes.extend(perform_part(part, section, clock))
        clock += seconds(section, count_bars(section) * QUAVERS_PER_BAR)
    return notes, clock


def perform_part(part, section, clock):
    # Seeded by the part, so that editing one leaves the others as they were.
    chance = random.Random(f"{section.name} {part.notes} {part.instrument.program}")
    for figure in read_part(part, section):
        start = clock + seconds(section, figure.start)
        written = clock + seconds(section, figure.start + figure.length) - start
        end = start + written * (SHORT if figure.short else HELD)
        # Downbeats stay exact: the loop and the levels both enter on one.
        if figure.start % QUAVERS_PER_BAR:
            start += chance.uniform(-TIMING_SPREAD, TIMING_SPREAD)
        for index, key in enumerate(keys(figure, part, section)):
            velocity = weight(figure, part, section) + chance.uniform(-VELOCITY_SPREAD, VELOCITY_SPREAD)
            yield Note(part.instrument, key, max(1, min(127, round(velocity))),
                       start + index * part.instrument.strum, end)


def read_part(part, section):
    bars = part.notes.split("|")
    if count_bars(section) % len(bars):
        raise ValueError(f"{section.name}: {len(bars)} bars do not fill the section: {part.notes}")
    for number in range(count_bars(section)):
        yield from read_bar(bars[number % len(bars)], number * QUAVERS_PER_BAR)


def read_bar(bar, start):
    position = start
    for token in bar.split():
        match = TOKEN.fullmatch(token)
        if not match:
            raise ValueError(f"not a note: {token}")
        length = int(match["length"] or 1)
        if match["names"] != "r":
            yield Figure(position, length, match["names"].split("+"),
                         bool(match["accent"]), bool(match["short"]))
        position += length
    if position - start != QUAVERS_PER_BAR:
        raise ValueError(f"a bar of {position - start} quavers: {bar.strip()}")


def count_bars(section):
    return len(section.chords.split("|"))


def seconds(section, quavers):
    beats, offbeat = divmod(quavers, 2)
    return (beats + offbeat * section.swing) * 60 / section.tempo


def weight(figure, part, section):
    first, last = section.swell
    progress = figure.start / (count_bars(section) * QUAVERS_PER_BAR)
    velocity = part.velocity * (first + (last - first) * progress)
    if figure.accented:
        return velocity + ACCENT
    return velocity - OFFBEAT_EASING * (figure.start % 2)


def keys(figure, part, section):
    if part.instrument.is_kit:
        return [score.DRUMS[name] for name in figure.names]
    chord = voicing_at(section, figure.start)
    pitches = []
    for name in figure.names:
        if name == "*":
            pitches.extend(chord)
        elif name.isdigit():
            pitches.append(chord[int(name) - 1])
        else:
            pitches.append(name)
    return [midi_key(pitch) + 12 * part.octave for pitch in pitches]


def voicing_at(section, quavers):
    bar, offset = divmod(quavers, QUAVERS_PER_BAR)
    chords = section.chords.split("|")[bar].split()
    return score.VOICINGS[chords[offset * len(chords) // QUAVERS_PER_BAR]].split()


def midi_key(pitch):
    match = PITCH.fullmatch(pitch)
    if not match:
        raise ValueError(f"not a pitch: {pitch}")
    letter, accidental, octave = match.groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + ACCIDENTALS[accidental]
