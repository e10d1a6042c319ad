#!/usr/bin/python3
"""Renders the song (score.py) and the effects (effects.py) into audio/."""

import os
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np

# Set before the local imports, which would leave __pycache__ among the sources.
sys.dont_write_bytecode = True

import effects
import midi
import notation
import score
from effects import RATE

AUDIO = Path(__file__).resolve().parents[2] / "audio"
SOUNDFONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
SYNTH_SETTINGS = {
    "synth.chorus.active": 0,
    "synth.reverb.room-size": 0.55,
    "synth.reverb.damp": 0.4,
    "synth.reverb.width": 0.9,
    "synth.reverb.level": 0.6,
}
TAIL_SECONDS = 5

# The song and an effect together stay below full scale.
SONG_PEAK_DB = -6.0
EFFECT_PEAK_DB = -6.2


def synthesise(notes, length, scratch):
    """Returns the notes as stereo samples, ringing on past `length` seconds."""
    source, target = scratch / "song.mid", scratch / "song.raw"
    source.write_bytes(midi.encode(notes, length + TAIL_SECONDS))
    # An empty command file keeps the user's own FluidSynth settings out.
    command = ["fluidsynth", "-niq", "-f", os.devnull, "-r", str(RATE)]
    for name, value in SYNTH_SETTINGS.items():
        command += ["-o", f"{name}={value}"]
    command += ["-T", "raw", "-O", "float", "-E", "little", "-F", target, SOUNDFONT, source]
    subprocess.run(command, check=True)
    return np.fromfile(target, "<f4").reshape(-1, 2).astype(float)


def close_loop(samples, length):
    """Cuts to `length` seconds; what still rings there carries on at the start."""
    loop, tail = np.split(samples, [round(length * RATE)])
    loop[:len(tail)] += tail
    return loop


def normalise(samples, peak_db):
    return samples * 10 ** (peak_db / 20) / np.abs(samples).max()


def write_wav(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1 if samples.ndim == 1 else samples.shape[1])
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(samples * 32767).astype("<i2").tobytes())


def render_song(path, scratch):
    notes, length = notation.perform(score.SONG)
    loop = close_loop(synthesise(notes, length, scratch), length)
    master = scratch / "song.wav"
    write_wav(master, normalise(loop, SONG_PEAK_DB))
    # LAME's header tells decoders how much padding to drop: without it the loop has a gap.
    subprocess.run(["lame", "--quiet", "--noreplaygain", "-q", "2", "-b", "160", master, path], check=True)


def main():
    # FluidSynth would carry on without it and render something else.
    if not SOUNDFONT.exists():
        sys.exit(f"{SOUNDFONT} is missing: install fluid-soundfont-gm")
    AUDIO.mkdir(exist_ok=True)
    for name, recipe in effects.RECIPES.items():
        write_wav(AUDIO / name, normalise(recipe(), EFFECT_PEAK_DB))
    with tempfile.TemporaryDirectory() as scratch:
        render_song(AUDIO / "OST_full.mp3", Path(scratch))


if __name__ == "__main__":
    main()
