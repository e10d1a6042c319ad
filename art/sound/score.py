"""The main song: a tune in F major for a small café band.

A part is a string of bars, separated by "|", of eight quavers each:

    F#5     a quaver (C4 is middle C)       r       a rest
    F#5:3   three quavers long              F#5:2'  played short
    >F#5    accented                        C4+E4   struck together

Drum parts name drums instead of pitches. Accompaniments name voices of the
section's current chord: 1 is the lowest, 4 the highest and * all of them.
A part shorter than its section repeats.
"""

from typing import NamedTuple


class Instrument(NamedTuple):
    program: int  # General MIDI, counted from 0
    volume: int  # 0 to 127
    pan: int  # 0 is left, 64 the middle, 127 right
    reverb: int  # 0 to 127
    strum: float = 0.0  # seconds between the notes of a chord
    is_kit: bool = False


class Part(NamedTuple):
    instrument: Instrument
    velocity: int
    notes: str
    octave: int = 0


class Section(NamedTuple):
    name: str
    tempo: int  # crotchets a minute
    swing: float  # the first quaver's share of a beat: 0.5 is straight
    swell: tuple[float, float]  # velocity factor at the start and at the end
    chords: str  # the chords of a bar share it equally
    parts: list[Part]


CELESTA = Instrument(program=8, volume=116, pan=50, reverb=70)
GLOCKENSPIEL = Instrument(program=9, volume=100, pan=84, reverb=70)
VIBRAPHONE = Instrument(program=11, volume=127, pan=58, reverb=65)
MARIMBA = Instrument(program=12, volume=94, pan=42, reverb=50)
ACCORDION = Instrument(program=21, volume=100, pan=76, reverb=50)
NYLON_GUITAR = Instrument(program=24, volume=100, pan=86, reverb=45, strum=0.012)
JAZZ_GUITAR = Instrument(program=26, volume=82, pan=36, reverb=30, strum=0.006)
BASS = Instrument(program=32, volume=100, pan=64, reverb=12)
PIZZICATO = Instrument(program=45, volume=108, pan=40, reverb=60)
STRINGS = Instrument(program=49, volume=68, pan=64, reverb=85)
BASSOON = Instrument(program=70, volume=100, pan=80, reverb=45)
CLARINET = Instrument(program=71, volume=88, pan=58, reverb=50)
FLUTE = Instrument(program=73, volume=92, pan=68, reverb=65)
BRUSH_KIT = Instrument(program=40, volume=116, pan=64, reverb=35, is_kit=True)

DRUMS = {
    "kick": 36, "tap": 38, "slap": 39, "hat": 44, "ride": 51, "splash": 55,
    "tick": 76, "tock": 77, "triangle": 81, "shaker": 82,
}

# All within one octave or so, so that each voice moves by step or stays.
VOICINGS = {
    "F": "F3 A3 C4 F4",
    "F6": "F3 A3 C4 D4",
    "F7": "F3 A3 C4 Eb4",
    "Gm7": "F3 Bb3 D4 F4",
    "G7": "F3 G3 B3 D4",
    "A7": "G3 A3 C#4 E4",
    "Bb6": "G3 Bb3 D4 F4",
    "Bbm6": "G3 Bb3 Db4 F4",
    "Bdim7": "G#3 B3 D4 F4",
    "C7": "G3 Bb3 C4 E4",
    "D7": "F#3 A3 C4 D4",
    "Dm7": "F3 A3 C4 D4",
    "Em7b5": "G3 Bb3 D4 E4",
}

# The theme asks in eight bars and answers in eight. The menus hear it gently;
# it returns with the whole band at the end.
ASK_CHORDS = "F | A7 | Bb6 | F | Gm7 | F D7 | G7 | C7"
ASK_MELODY = """
    C5 A4 C5 >F5:3 G5 F5 | E5:3 C#5 A4:2 r:2 | D5 Bb4 D5 >G5:3 A5 G5 | F5:3 D5 C5:2 r:2 |
    Bb4 D5 F5 >A5:3 G5:2 | A4 C5 F5 >A5 F#5:2 D5:2 | E5 D5 B4 D5:3 E5 F5 | G5:4 r:4"""

ANSWER_CHORDS = "F | A7 | Bb6 | Bbm6 | F D7 | Gm7 C7 | F | Gm7 C7"
ANSWER_MELODY = """
    C5 A4 C5 >F5:3 G5 F5 | E5:3 C#5 A4:2 r:2 | D5 Bb4 D5 >G5:3 A5 G5 | F5:3 Db5 Bb4:2 r:2 |
    A4 C5 F5 >A5:3 F#5:2 | >Bb5 A5 G5 D5 E5:2 G5:2 | F5:6 r:2 | r:8"""
ANSWER_COUNTER = """
    A3:4 C4:2 D4:2 | C#4:4 r E4 F4 G4 | F4:4 D4:4 | Db4:4 r Db4 F4 G4 |
    A4:2 F4:2 D4:2 C4:2 | Bb3:6 C4:2 | A3:3 C4 D4 F4 A4:2 | G4:2 F4:2 E4:2' r:2"""

PICKING = "1 2 3 4 1 4 3 2"
CHOP = "*:2' >*:2' *:2' >*:2'"
OFFBEATS = "r:2 *:2' r:2 *:2'"

BRUSHES = "kick+tap:2 >slap+hat tap kick+tap:2 >slap+hat tap"
BRUSH_FILL = "kick+tap:2 >slap+hat tap slap slap >slap+kick:2"
RIDE = "ride:2 >ride ride ride:2 >ride ride"
GROOVE = " | ".join([BRUSHES] * 7 + [BRUSH_FILL])
OPENING_SPLASH = "splash:8 | r:8 | r:8 | r:8 | r:8 | r:8 | r:8 | r:8"

# Levels start the song here, so the sections before it must add up to this.
LEVEL_SECTION = "Batter up"
LEVEL_SECONDS = 36

SONG = [
    Section("Shop bell", tempo=120, swing=0.56, swell=(0.95, 1.0), chords="F | Gm7 C7", parts=[
        Part(CELESTA, 68, "A5:2 F5:2 C6:4 | Bb5:2 F5:2 G5:2 E5:2"),
        Part(NYLON_GUITAR, 58, PICKING),
        Part(BASS, 68, "F2:8 | G2:4 C2:4"),
    ]),
    Section("Early morning", tempo=120, swing=0.56, swell=(0.96, 1.04), chords=ASK_CHORDS, parts=[
        Part(VIBRAPHONE, 96, ASK_MELODY),
        Part(CELESTA, 60, """
            r:8 | r:5 A5 C#6 E6 | D6:4 r:4 | r:5 F5 A5 C6 |
            Bb5:4 r:4 | r:8 | r:8 | r:3 C6 Bb5 A5 G5 E5"""),
        Part(NYLON_GUITAR, 58, PICKING),
        Part(BASS, 70, """
            F2:4 C2:4 | A1:4 A2:4 | Bb2:4 F2:4 | A2:4 F2:4 |
            G2:4 Bb2:4 | A2:4 D2:4 | G2:4 B1:4 | C2:4 E2:4"""),
        Part(BRUSH_KIT, 40, "r:2 shaker:2 r:2 shaker shaker"),
    ]),
    Section("Rising dough", tempo=120, swing=0.58, swell=(0.96, 1.08), chords=ANSWER_CHORDS, parts=[
        Part(FLUTE, 76, ANSWER_MELODY),
        Part(CLARINET, 60, ANSWER_COUNTER),
        Part(STRINGS, 48, "*:8 | *:8 | *:8 | *:8 | *:4 *:4 | *:4 *:4 | *:8 | *:4 r:4"),
        Part(NYLON_GUITAR, 58, " | ".join([PICKING] * 7 + ["*:2' *:2' >*:2' r:2"])),
        Part(BASS, 72, """
            F2:4 C2:4 | A1:4 A2:4 | Bb2:4 F2:4 | Bb1:4 Db2:4 |
            C2:4 D2:4 | G2:4 C2:4 | F2:4 A2:4 | G2:2 D2:2 >C2:2' r:2"""),
        # The kitchen timer ticks in the band.
        Part(BRUSH_KIT, 46, " | ".join(
            ["tap:2 shaker+hat:2 tap:2 shaker+hat shaker"] * 7 + ["tick:2 tock:2 >tick:2 >tock:2"])),
    ]),
    Section("Batter up", tempo=140, swing=0.63, swell=(1.0, 1.0),
            chords="F6 | D7 | G7 | G7 | Gm7 | C7 | F6 D7 | G7 C7", parts=[
        Part(CLARINET, 86, """
            >A5:2' A5 G#5 A5 F5 C5:2 | D5 F#5' r >A5:3 r:2 |
            >G5:2' G5 F#5 G5 D5 B4:2 | D5 F5' r >E5:3 r:2 |
            Bb4 D5 F5 >A5 G5:2' F5:2' | E5 G5' r >D5:2 C5 D5 E5 |
            F5:2' A5:2' F#5 >A5:2 F#5 | G5:2 F5 D5 C5:2' r:2"""),
        Part(MARIMBA, 82, """
            >F4+A4:2 r:6 | r:5 D5 C5 A4 | B4:2 r:6 | r:5 B4 A4 G4 |
            F4:2 r:6 | r:8 | A4:2 C5:2 A4 C5:2 A4 | B4:2 r:3 E5 F5 G5"""),
        Part(JAZZ_GUITAR, 62, CHOP),
        Part(BASS, 90, """
            >F2:3 r C2:3 r | D2:3 r A2:2 F#2:2 | G2:3 r D2:3 r | G2:2 F2:2 D2:2 B1:2 |
            Bb1:3 r D2:3 r | C2:3 r G2:2 E2:2 | F2:3 r D2:3 r | G2:2 B1:2 C2:2 E2:2"""),
        Part(BRUSH_KIT, 64, GROOVE),
        Part(BRUSH_KIT, 66, OPENING_SPLASH),
    ]),
    Section("Flour everywhere", tempo=140, swing=0.63, swell=(1.0, 1.05),
            chords="F6 | F7 | Bb6 | Bdim7 | F D7 | G7 C7 | F6 | F7", parts=[
        Part(CLARINET, 86, """
            >A5:2' A5 G#5 A5 F5 C5:2 | Eb5 F5' r >A5:3 r:2 |
            >Bb5:2' Bb5 A5 Bb5 F5 D5:2 | D5 F5' r >G#5:3 r:2 |
            A5 >C6 A5 F5 F#5:2' A5:2' | G5 F5 D5 B4 C5 E5 G5 E5 | >F5:2' C5 D5 >F5:2' r:2 | r:8"""),
        Part(MARIMBA, 78, """
            C5:2 C5 B4 C5 A4 F4:2 | A4 C5 r Eb5:2 C5 A4 F4 |
            D5:2 D5 C#5 D5 Bb4 F4:2 | B4 D5 r F5:2 D5 B4 G#4 |
            C5 A4 C5 A4 A4:2 C5:2 | B4:2 F4:2 E4:2 Bb4:2 | A4:2 r:6 | F4 A4 C5 Eb5 >F5:2 r:2"""),
        Part(ACCORDION, 52, OFFBEATS),
        Part(JAZZ_GUITAR, 62, CHOP),
        Part(BASS, 88, """
            F2:2 A2:2 C3:2 A2:2 | F2:2 Eb2:2 C2:2 A1:2 | Bb1:2 D2:2 F2:2 D2:2 | B1:2 D2:2 F2:2 B1:2 |
            C2:2 A1:2 D2:2 F#2:2 | G2:2 D2:2 C2:2 C3:2 | F2:2 A2:2 D2:2 C2:2 | F2:2 Eb2:2 C2:2 A1:2"""),
        Part(BRUSH_KIT, 64, GROOVE),
        Part(BRUSH_KIT, 44, RIDE),
    ]),
    Section("In the oven", tempo=140, swing=0.6, swell=(0.92, 1.08),
            chords="Bb6 | Bbm6 | F | Dm7 | Em7b5 A7 | Dm7 | G7 | Gm7 C7", parts=[
        Part(ACCORDION, 94, """
            D5:6 F5:2 | >G5:3 F5 Db5:4 | C5:6 F5:2 | >A5:3 G5 F5:4 |
            G5:3 Bb5 A5:2 C#5:2 | D5:2 E5:2 F5:2 A5:2 | >B5:3 A5 G5:2 F5:2 | D5:2 F5:2 E5:2' r:2"""),
        Part(PIZZICATO, 70, """
            r:2 F4 G4 Bb4:2 r:2 | r:4 r F4 G4 Bb4 | A4:2 F4 G4 A4:2 r:2 | r:4 r D4 F4 A4 |
            Bb4:2 G4:2 E4:2 G4:2 | F4:2 A4:2 D4:2 F4:2 | D4:2 F4:2 B4:2 D5:2 | Bb4:2 A4:2 G4:2 r:2"""),
        Part(STRINGS, 52, "*:8 | *:8 | *:8 | *:8 | *:4 *:4 | *:8 | *:8 | *:4 *:2 r:2"),
        Part(NYLON_GUITAR, 62, OFFBEATS),
        Part(BASS, 82, """
            Bb1:4 F2:4 | Bb2:4 G2:4 | A2:4 F2:2 E2:2 | D2:4 F2:4 |
            E2:4 A1:4 | D2:4 A2:4 | G2:2 F2:2 D2:2 B1:2 | Bb1:2 G1:2 C2:2' r:2"""),
        Part(BRUSH_KIT, 50, " | ".join(
            ["tick+kick:2 tock+hat:2 tick:2 tock+hat:2"] * 7 + ["tap tap slap slap >slap:2 >triangle:2"])),
    ]),
    Section("Icing", tempo=140, swing=0.63, swell=(1.0, 1.03), chords=ASK_CHORDS, parts=[
        Part(FLUTE, 88, ASK_MELODY),
        Part(VIBRAPHONE, 72, ASK_MELODY),
        Part(BASSOON, 76, """
            A3:2' r:2 C4:2' D4:2' | C#4:2' r:3 E3 F3 G3 | F3:2' r:2 Bb3:2' D4:2' | C4:2' r:3 C4 Bb3 A3 |
            Bb3:2' D4:2' F4:2' D4:2' | C4:2' A3:2' A3:2' C4:2' | B3:4 F3:2' B3:2' | Bb3:2' r E4 D4 C4 Bb3 G3"""),
        Part(JAZZ_GUITAR, 62, CHOP),
        Part(BASS, 88, """
            >F2:2 A2:2 F2:2 D2:2 | E2:2 C#2:2 A1:2 A2:2 | Bb2:2 G2:2 F2:2 G2:2 | A2:2 F2:2 C2:2 F2:2 |
            G2:2 F2:2 D2:2 Bb1:2 | A1:2 C2:2 D2:2 F#2:2 | G2:2 D2:2 B1:2 G1:2 | C2:2 G2:2 C2:2 E2:2"""),
        Part(BRUSH_KIT, 64, GROOVE),
        Part(BRUSH_KIT, 60, OPENING_SPLASH),
    ]),
    Section("Cherry on top", tempo=140, swing=0.63, swell=(1.06, 1.0), chords=ANSWER_CHORDS, parts=[
        Part(FLUTE, 88, ANSWER_MELODY),
        Part(ACCORDION, 66, ANSWER_MELODY),
        Part(GLOCKENSPIEL, 60, ANSWER_MELODY, octave=1),
        Part(CLARINET, 70, ANSWER_COUNTER),
        Part(JAZZ_GUITAR, 62, CHOP),
        Part(BASS, 88, """
            F2:2 C2:2 F2:2 D2:2 | A1:2 C#2:2 E2:2 A2:2 | Bb2:2 F2:2 G2:2 F2:2 | Bb1:2 Db2:2 F2:2 Db2:2 |
            C2:2 A1:2 D2:2 F#2:2 | G2:2 D2:2 C2:2 E2:2 | F2:2 C2:2 F2:2 A2:2 | G2:2 D2:2 C2:2 E2:2"""),
        Part(BRUSH_KIT, 64, GROOVE),
        Part(BRUSH_KIT, 46, RIDE),
    ]),
    # Back at the opening's pace and weight, so that the loop goes unnoticed.
    Section("Cooling rack", tempo=120, swing=0.56, swell=(1.1, 0.9), chords="F6 | Bb6 Bbm6", parts=[
        Part(VIBRAPHONE, 90, "C5 A4 C5 F5:5 | D5:4 Db5:4"),
        Part(STRINGS, 46, "*:8 | *:4 *:2 r:2"),
        Part(NYLON_GUITAR, 58, PICKING),
        Part(BASS, 70, "F2:8 | Bb1:7 r"),
        Part(BRUSH_KIT, 46, "triangle+kick:8 | r:8"),
    ]),
]
