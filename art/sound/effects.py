"""Recipes for the sound effects. Times are in seconds, pitches in hertz."""

import numpy as np

RATE = 44100


def press_button():
    """A tap on a wooden spoon. The menus cut the sound off after 50 ms."""
    return mix(0.045, [
        (0.0, 1.0, tone(1180, decay=0.009)),
        (0.0, 0.6, tone(590, decay=0.011)),
        (0.0, 0.35, tone(2750, decay=0.004)),
        (0.0, 0.2, noise(2000, 7000, decay=0.002, seed=1)),
    ])


def splat():
    """A slap and a thud, then batter squelching out and drops coming down."""
    layers = [
        (0.0, 0.55, noise(500, 6000, decay=0.014, seed=2)),
        (0.0, 0.8, tone(230, glide_to=75, glide=0.025, decay=0.045)),
        (0.006, 1.0, squelch(2300, 420, glide=0.07, decay=0.085, seed=3)),
        (0.045, 0.45, squelch(900, 3200, glide=0.12, decay=0.06, seed=4)),
    ]
    chance = np.random.RandomState(5)
    for delay in chance.uniform(0.03, 0.33, size=16):
        pitch = chance.uniform(600, 2400)
        drop = tone(pitch, glide_to=1.7 * pitch, glide=0.02, decay=chance.uniform(0.005, 0.011))
        layers.append((delay, 0.5 * np.exp(-delay / 0.18), drop))
    # Squashing the peaks gives the noise enough body to carry over the band.
    splash = mix(0.45, layers)
    return np.tanh(3 * splash / np.abs(splash).max())


def inside():
    """A round plop, then two chimes, C and F, that rise to the song's key note."""
    return mix(0.7, [
        (0.0, 0.45, tone(190, glide_to=110, glide=0.03, decay=0.035)),
        (0.0, 0.08, noise(700, 3500, decay=0.012, seed=6)),
        (0.004, 1.0, tone(260, glide_to=1050, glide=0.06, decay=0.05, attack=0.004)),
        (0.075, 0.35, tone(560, glide_to=1500, glide=0.04, decay=0.022, attack=0.003)),
        (0.13, 0.38, chime(1046.5, decay=0.07)),
        (0.22, 0.48, chime(1396.9, decay=0.11)),
    ])


RECIPES = {"pressButton.wav": press_button, "splat.wav": splat, "inside.wav": inside}


def tone(pitch, decay, glide_to=None, glide=1.0, attack=0.0005):
    time = lifetime(decay)
    pitches = slide(time, pitch, glide_to or pitch, glide)
    return np.sin(phase(pitches)) * envelope(time, attack, decay)


def chime(pitch, decay):
    return mix(len(lifetime(decay)) / RATE, [
        (0.0, 1.0, tone(pitch, decay, attack=0.002)),
        (0.0, 0.25, tone(2 * pitch, decay / 2, attack=0.002)),
        (0.0, 0.12, tone(4 * pitch, decay / 4, attack=0.002)),
    ])


def noise(low, high, decay, seed):
    time = lifetime(decay)
    return noise_band(len(time), low, high, seed) * envelope(time, 0.0005, decay)


def squelch(pitch, glide_to, glide, decay, seed):
    """A narrow band of noise that slides in pitch; its flutter is what sounds wet."""
    time = lifetime(decay)
    band = noise_band(len(time), 20, 320, seed) * np.sin(phase(slide(time, pitch, glide_to, glide)))
    flutter = 0.4 + 0.6 * np.abs(np.sin(phase(slide(time, 34, 14, glide))))
    return 0.6 * band * flutter * envelope(time, 0.003, decay)


def noise_band(count, low, high, seed):
    """Noise of unit power, rolled off below `low` and above `high`."""
    spectrum = np.fft.rfft(np.random.RandomState(seed).standard_normal(count))
    pitches = np.fft.rfftfreq(count, 1 / RATE)
    spectrum *= pitches**2 / (pitches**2 + low**2) / (1 + (pitches / high)**4)
    samples = np.fft.irfft(spectrum, count)
    return samples / samples.std()


def lifetime(decay):
    """The sample times of a sound until it has died away to about -70 dB."""
    return np.arange(round(8 * decay * RATE)) / RATE


def slide(time, start, end, glide):
    return end + (start - end) * np.exp(-time / glide)


def phase(pitches):
    return 2 * np.pi * np.cumsum(pitches) / RATE


def envelope(time, attack, decay):
    return np.minimum(time / attack, 1) * np.exp(-time / decay)


def mix(length, layers):
    """Sums (delay, gain, samples) layers and fades the last fifth to silence."""
    total = np.zeros(round(length * RATE))
    for delay, gain, samples in layers:
        span = total[round(delay * RATE):][:len(samples)]
        span += gain * samples[:len(span)]
    fade = len(total) // 5
    total[-fade:] *= np.linspace(1, 0, fade)
    return total
