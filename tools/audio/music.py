#!/usr/bin/env python3
"""Writes the game's music: pieces of a minute and a half in the Shur mode (its second degree a quarter tone
flat, as a synthesiser can play it), for a plucked dulcimer, a reed flute, a goblet drum and
a drone, each kept as an OGG file that loops without a click. Each piece has parts that take
turns (a tune and its answer, a change of instrument, a quiet bar before the loop), so its
return is heard as the start of the piece, not a short loop going round.

Every note is added into a buffer exactly one loop long, its tail wrapping round to the
start, so the last sample runs on into the first. Usage: python3 tools/audio/music.py [DIR]
"""
import array
import math
import pathlib
import random
import subprocess
import sys
import tempfile
import wave

RATE = 22050

# Shur on D: D, E a quarter tone flat, F, G, A, B flat, C; degrees count from 0, -7 is an
# octave down.
STEPS = [0, 1.5, 3, 5, 7, 8, 10]
TONIC = 146.83  # D3


def freq(degree, octave=0):
    o, d = divmod(degree, 7)
    return TONIC * 2 ** (octave + o + STEPS[d] / 12)


class Piece:
    def __init__(self, seconds):
        self.size = int(seconds * RATE)
        self.buf = array.array("f", [0.0]) * self.size

    def add(self, start, samples, gain):
        at = int(start * RATE)
        buf, size = self.buf, self.size
        for i, v in enumerate(samples):
            buf[(at + i) % size] += v * gain

    def save(self, out):
        peak = max(1e-6, max(abs(v) for v in self.buf))
        scale = 0.8 * 32767 / peak
        pcm = array.array("h", (int(v * scale) for v in self.buf))
        with tempfile.TemporaryDirectory() as tmp:
            wav = pathlib.Path(tmp) / "piece.wav"
            with wave.open(str(wav), "wb") as w:
                w.setnchannels(1)
                w.setsampwidth(2)
                w.setframerate(RATE)
                w.writeframes(pcm.tobytes())
            out.parent.mkdir(parents=True, exist_ok=True)
            subprocess.run(["oggenc", "-Q", "-q", "2", "-o", str(out), str(wav)], check=True)


def pluck(f, seconds, rng, bright=0.5):
    """A struck string (Karplus-Strong), two courses a little apart as on a dulcimer."""
    n = int(seconds * RATE)
    out = [0.0] * n
    for detune in (1.0, 1.003):
        period = max(2, int(RATE / (f * detune)))
        ring = [rng.uniform(-1, 1) for _ in range(period)]
        for _ in range(int(2 - bright * 2)):
            ring = [(ring[i] + ring[i - 1]) / 2 for i in range(period)]
        decay = 0.996 if f < 400 else 0.993
        for i in range(n):
            j = i % period
            v = ring[j]
            ring[j] = decay * 0.5 * (v + ring[(j + 1) % period])
            out[i] += v * 0.5
    fade = min(n, 400)
    for i in range(fade):
        out[n - fade + i] *= 1 - i / fade
    return out


def flute(f, seconds, rng):
    """A reed flute: a breathy tone that swells in, with a slow vibrato."""
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        env = min(1, t / 0.12) * min(1, (seconds - t) / 0.2)
        vib = 1 + 0.006 * math.sin(2 * math.pi * 5.2 * t) * min(1, t / 0.4)
        phase += 2 * math.pi * f * vib / RATE
        tone = math.sin(phase) + 0.25 * math.sin(2 * phase) + 0.08 * math.sin(3 * phase)
        out.append(env * (tone + 0.12 * rng.uniform(-1, 1)))
    return out


def drum(kind, rng):
    """The goblet drum: "dum" in the middle of the skin, "tak" at its rim."""
    if kind == "dum":
        n = int(0.35 * RATE)
        out, phase = [], 0.0
        for i in range(n):
            t = i / RATE
            phase += 2 * math.pi * (60 + 70 * math.exp(-t * 30)) / RATE
            out.append(math.sin(phase) * math.exp(-t * 9))
        return out
    n = int(0.12 * RATE)
    last, out = 0.0, []
    for i in range(n):
        noise = rng.uniform(-1, 1)
        out.append((noise - last) * math.exp(-i / RATE * 45) * 0.6)
        last = noise
    return out


def drone(piece, f, gain):
    """Tonic and fifth held under the whole piece, slowly breathing."""
    for i in range(piece.size):
        t = i / RATE
        swell = 0.8 + 0.2 * math.sin(2 * math.pi * t / (piece.size / RATE))
        piece.buf[i] += gain * swell * (math.sin(2 * math.pi * f * t) +
                                        0.5 * math.sin(2 * math.pi * f * 1.5 * t))


def melody(piece, start, beat, notes, voice, rng, gain, octave=0):
    """Plays (degree, beats) pairs from `start`; a degree of None rests."""
    t = start
    for degree, beats in notes:
        if degree is not None:
            f = freq(degree, octave)
            length = beats * beat + (1.2 if voice == "pluck" else 0.05)
            sound = pluck(f, length, rng) if voice == "pluck" else flute(f, length, rng)
            piece.add(t, sound, gain)
        t += beats * beat
    return t


def rhythm(piece, beat, pattern, bars, rng, gain):
    """A drum pattern of (kind, beats) repeated over `bars` of it."""
    hits = {k: drum(k, rng) for k in ("dum", "tak")}
    t = 0.0
    for _ in range(bars):
        for kind, beats in pattern:
            if kind:
                piece.add(t, hits[kind], gain * (1 if kind == "dum" else 0.7))
            t += beats * beat


def beats(notes):
    return sum(b for _, b in notes)


def padded(notes, bar):
    """The notes with a rest that brings them to a whole number of bars."""
    rest = -beats(notes) % bar
    return notes + [(None, rest)] if rest else notes


def town():
    """The neighbourhood by day, in six-eight: the dulcimer's tune (A), the flute's answer (B),
    the tune again an octave up over a held flute, then the drum alone before the loop."""
    rng = random.Random(1)
    beat, bar = 0.28, 6
    phrase_a = [(4, 1), (3, 1), (2, 1), (1, 2), (2, 1), (3, 1), (2, 1), (1, 1), (0, 3),
                (0, 1), (1, 1), (2, 1), (3, 2), (4, 1), (5, 1), (4, 1), (3, 1), (2, 3)]
    phrase_b = [(7, 1), (6, 1), (5, 1), (4, 2), (3, 1), (4, 1), (5, 1), (4, 1), (3, 3),
                (2, 1), (3, 1), (4, 1), (2, 2), (1, 1), (2, 1), (1, 1), (0, 1), (0, 3)]
    answer = [(2, 3), (3, 1), (4, 2), (5, 3), (4, 3), (3, 2), (2, 1), (1, 3), (2, 3), (3, 2),
              (4, 1), (2, 6)]
    answer_end = [(4, 3), (5, 1), (4, 2), (3, 3), (2, 3), (1, 2), (2, 1), (0, 6), (None, 3)]
    a = phrase_a + phrase_b + phrase_a + phrase_b
    b = padded(answer + answer_end, bar) * 2
    held = [(0, 12), (4, 12), (3, 12), (0, 12)] * 2
    piece = Piece(56 * bar * beat)
    t = melody(piece, 0, beat, a, "pluck", rng, 0.5, octave=1)
    t2 = melody(piece, t, beat, b, "flute", rng, 0.33, octave=1)
    melody(piece, t2, beat, a, "pluck", rng, 0.42, octave=2)
    melody(piece, t2, beat, held, "flute", rng, 0.16)
    bass = [(0, 3), (-3, 3)] * 4 + [(-2, 3), (-3, 3)] * 4
    melody(piece, 0, beat, bass * 6, "pluck", rng, 0.35)
    coda = [(0, 6), (None, 6), (-3, 6), (None, 6)] * 2
    melody(piece, 48 * bar * beat, beat, coda, "pluck", rng, 0.3)
    rhythm(piece, beat, [("dum", 1), (None, 1), ("tak", 1), ("dum", 1), ("tak", 1), ("tak", 1)],
           56, rng, 0.55)
    return piece


def menu():
    """A slow flute over the drone, the dulcimer answering (A); the dulcimer leading with the
    flute silent (B); the flute again, lower; the dulcimer's arpeggios before the loop."""
    rng = random.Random(2)
    beat = 0.5
    piece = Piece(180 * beat)
    drone(piece, TONIC / 2, 0.08)
    line = [(4, 3), (3, 1), (2, 2), (1, 2), (2, 4), (None, 2), (0, 2), (1, 2), (2, 1), (3, 1),
            (4, 4), (3, 2), (2, 2), (1, 4), (0, 6), (None, 2)]
    answer = [(None, 4), (7, 1), (6, 1), (5, 2), (None, 8), (4, 1), (3, 1), (2, 2), (None, 8),
              (2, 1), (1, 1), (0, 2), (None, 8), (-3, 2), (0, 2), (None, 4)]
    lead = [(0, 1), (2, 1), (4, 2), (5, 1), (4, 1), (3, 2), (2, 2), (4, 2), (None, 2),
            (5, 1), (6, 1), (7, 2), (6, 1), (5, 1), (4, 4), (None, 2), (3, 1), (2, 1), (1, 2),
            (2, 2), (3, 2), (1, 2), (0, 6), (None, 4)]
    arpeggio = [(0, 1), (2, 1), (4, 1), (7, 1)] * 6 + [(4, 1), (2, 1), (0, 2), (None, 8)]
    melody(piece, 0, beat, line, "flute", rng, 0.35, octave=1)
    melody(piece, 0, beat, answer, "pluck", rng, 0.3, octave=1)
    melody(piece, 48 * beat, beat, lead, "pluck", rng, 0.4, octave=1)
    melody(piece, 96 * beat, beat, line, "flute", rng, 0.35)
    melody(piece, 96 * beat, beat, answer, "pluck", rng, 0.28, octave=1)
    melody(piece, 144 * beat, beat, arpeggio, "pluck", rng, 0.3)
    return piece


def memory():
    """For remembering the grandfather: the flute alone, low, over a soft drone (A); the
    dulcimer softly (B); the flute again with the dulcimer under it; the drone before the loop."""
    rng = random.Random(3)
    beat = 0.6
    piece = Piece(150 * beat)
    drone(piece, TONIC / 2, 0.1)
    line = [(0, 2), (1, 1), (2, 3), (1, 2), (0, 4), (None, 2), (2, 2), (3, 1), (4, 3),
            (3, 2), (2, 2), (1, 4), (0, 8), (None, 4)]
    second = [(4, 2), (3, 2), (2, 4), (None, 2), (3, 2), (4, 1), (5, 1), (4, 4), (None, 2),
              (2, 2), (1, 2), (0, 6), (None, 6)]
    under = [(0, 8), (-3, 8), (-2, 8), (0, 16)]
    melody(piece, 0, beat, line, "flute", rng, 0.4)
    melody(piece, 40 * beat, beat, second, "pluck", rng, 0.32, octave=1)
    melody(piece, 80 * beat, beat, line, "flute", rng, 0.36)
    melody(piece, 80 * beat, beat, under, "pluck", rng, 0.22)
    melody(piece, 126 * beat, beat, [(0, 8), (None, 4), (-3, 8)], "pluck", rng, 0.2)
    return piece


def night():
    """The haunted house at night: far-off dulcimer notes (A), a low flute (B), the notes again
    with the drum's rim, then the drone and the rim alone before the loop."""
    rng = random.Random(4)
    beat = 0.7
    piece = Piece(130 * beat)
    drone(piece, TONIC / 2, 0.16)
    notes = [(None, 3), (1, 1), (None, 4), (0, 1), (None, 3), (5, 1), (None, 4), (4, 1),
             (None, 3), (1, 2), (0, 5)]
    low = [(None, 2), (0, 4), (1, 2), (0, 6), (None, 4), (-2, 4), (-3, 6), (None, 4)]
    melody(piece, 0, beat, notes, "pluck", rng, 0.3)
    melody(piece, 32 * beat, beat, low, "flute", rng, 0.22)
    melody(piece, 64 * beat, beat, notes, "pluck", rng, 0.26, octave=1)
    rhythm(piece, beat, [(None, 3), ("tak", 1)], 32, rng, 0.25)
    return piece


def joy():
    """Morning and the baby: the town's tune quicker and higher on the dulcimer (A), on the
    flute (B), both together an octave apart, then the drum alone before the loop."""
    rng = random.Random(5)
    beat, bar = 0.22, 6
    piece = Piece(72 * bar * beat)
    tune = [(7, 1), (8, 1), (9, 1), (8, 1), (7, 2), (6, 1), (7, 1), (8, 1), (7, 1), (6, 1),
            (5, 1), (4, 2), (5, 1), (6, 1), (7, 1), (5, 1), (4, 1), (3, 1), (4, 3), (3, 1),
            (2, 1), (1, 1), (0, 6)]
    turn = [(4, 2), (5, 1), (6, 2), (7, 1), (8, 3), (7, 3), (6, 2), (5, 1), (4, 2), (3, 1),
            (2, 6)]
    section = 16 * bar * beat
    melody(piece, 0, beat, tune * 4, "pluck", rng, 0.5)
    melody(piece, section, beat, padded(turn, bar) * 4, "flute", rng, 0.3, octave=-1)
    melody(piece, 2 * section, beat, tune * 4, "pluck", rng, 0.45)
    melody(piece, 2 * section, beat, tune * 4, "flute", rng, 0.2, octave=-1)
    melody(piece, 3 * section, beat, padded(turn, bar) * 4, "pluck", rng, 0.45)
    rhythm(piece, beat, [("dum", 1), ("tak", 1), ("tak", 1), ("dum", 1), ("tak", 1), ("tak", 1)],
           72, rng, 0.5)
    return piece


PIECES = {"town": town, "menu": menu, "memory": memory, "night": night, "joy": joy}


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "content") / "audio" / "music"
    for name, compose in PIECES.items():
        compose().save(root / (name + ".ogg"))


if __name__ == "__main__":
    main()
