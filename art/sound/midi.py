"""Writes timed notes as a standard MIDI file."""

import struct

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
VOLUME, PAN, REVERB = 7, 10, 91
KIT_CHANNEL = 9
END_OF_TRACK = b"\xff\x2f\x00"

# At MIDI's default 120 beats a minute this makes a tick one millisecond.
TICKS_PER_BEAT = 500
TICKS_PER_SECOND = 2 * TICKS_PER_BEAT


def encode(notes, length):
    """Returns the bytes of a one-track file that lasts `length` seconds."""
    channels = assign_channels(notes)
    events = []
    for instrument, channel in channels.items():
        events.append((0, [PROGRAM | channel, instrument.program]))
        events.append((0, [CONTROL | channel, VOLUME, instrument.volume]))
        events.append((0, [CONTROL | channel, PAN, instrument.pan]))
        events.append((0, [CONTROL | channel, REVERB, instrument.reverb]))
    for note in notes:
        channel = channels[note.instrument]
        events.append((note.start, [NOTE_ON | channel, note.key, note.velocity]))
        events.append((note.end, [NOTE_OFF | channel, note.key, 0]))
    events.append((length, END_OF_TRACK))

    track = bytearray()
    previous = 0
    for time, message in sorted(events, key=lambda event: event[0]):
        tick = round(time * TICKS_PER_SECOND)
        track += variable_length(tick - previous) + bytes(message)
        previous = tick
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_BEAT)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def assign_channels(notes):
    free = [channel for channel in range(16) if channel != KIT_CHANNEL]
    instruments = dict.fromkeys(note.instrument for note in notes)
    return {instrument: KIT_CHANNEL if instrument.is_kit else free.pop(0) for instrument in instruments}


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))
