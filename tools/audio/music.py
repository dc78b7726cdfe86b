#!/usr/bin/env python3
"""Writes the game's music: short pieces in the Shur mode (its second degree a quarter tone
flat, as a synthesiser can play it), for a plucked dulcimer, a reed flute, a goblet drum and
a drone, each kept as an OGG file that loops without a click.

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


def town():
    """The neighbourhood by day: a dulcimer tune over the drum in six-eight."""
    rng = random.Random(1)
    beat = 0.28
    bars, per_bar = 16, 6
    piece = Piece(bars * per_bar * beat)
    phrase_a = [(4, 1), (3, 1), (2, 1), (1, 2), (2, 1), (3, 1), (2, 1), (1, 1), (0, 3),
                (0, 1), (1, 1), (2, 1), (3, 2), (4, 1), (5, 1), (4, 1), (3, 1), (2, 3)]
    phrase_b = [(7, 1), (6, 1), (5, 1), (4, 2), (3, 1), (4, 1), (5, 1), (4, 1), (3, 3),
                (2, 1), (3, 1), (4, 1), (2, 2), (1, 1), (2, 1), (1, 1), (0, 1), (0, 3)]
    t = melody(piece, 0, beat, phrase_a, "pluck", rng, 0.5, octave=1)
    t = melody(piece, t, beat, phrase_b, "pluck", rng, 0.5, octave=1)
    t = melody(piece, t, beat, phrase_a, "pluck", rng, 0.5, octave=1)
    melody(piece, t, beat, phrase_b, "pluck", rng, 0.5, octave=1)
    bass = [(0, 3), (-3, 3)] * 4 + [(-2, 3), (-3, 3)] * 4
    melody(piece, 0, beat, bass * 2, "pluck", rng, 0.35)
    rhythm(piece, beat, [("dum", 1), (None, 1), ("tak", 1), ("dum", 1), ("tak", 1), ("tak", 1)],
           bars, rng, 0.55)
    return piece


def menu():
    """A slow flute over the drone, the dulcimer answering."""
    rng = random.Random(2)
    beat = 0.5
    piece = Piece(48 * beat)
    drone(piece, TONIC / 2, 0.08)
    line = [(4, 3), (3, 1), (2, 2), (1, 2), (2, 4), (None, 2), (0, 2), (1, 2), (2, 1), (3, 1),
            (4, 4), (3, 2), (2, 2), (1, 4), (0, 6), (None, 2)]
    melody(piece, 0, beat, line, "flute", rng, 0.35, octave=1)
    answer = [(None, 4), (7, 1), (6, 1), (5, 2), (None, 8), (4, 1), (3, 1), (2, 2), (None, 8),
              (2, 1), (1, 1), (0, 2), (None, 8), (-3, 2), (0, 2), (None, 4)]
    melody(piece, 0, beat, answer, "pluck", rng, 0.3, octave=1)
    return piece


def memory():
    """For remembering the grandfather: the flute alone, low, over a soft drone."""
    rng = random.Random(3)
    beat = 0.6
    piece = Piece(40 * beat)
    drone(piece, TONIC / 2, 0.1)
    line = [(0, 2), (1, 1), (2, 3), (1, 2), (0, 4), (None, 2), (2, 2), (3, 1), (4, 3),
            (3, 2), (2, 2), (1, 4), (0, 8), (None, 4)]
    melody(piece, 0, beat, line, "flute", rng, 0.4)
    return piece


def night():
    """The haunted house at night: a low drone, a few far-off notes, the drum's rim."""
    rng = random.Random(4)
    beat = 0.7
    piece = Piece(32 * beat)
    drone(piece, TONIC / 2, 0.16)
    notes = [(None, 3), (1, 1), (None, 4), (0, 1), (None, 3), (5, 1), (None, 4), (4, 1),
             (None, 3), (1, 2), (0, 5)]
    melody(piece, 0, beat, notes, "pluck", rng, 0.3)
    rhythm(piece, beat, [(None, 3), ("tak", 1)], 8, rng, 0.25)
    return piece


def joy():
    """Morning and the baby: the town's tune quicker and higher, with the drum."""
    rng = random.Random(5)
    beat = 0.22
    piece = Piece(12 * 6 * beat)
    tune = [(7, 1), (8, 1), (9, 1), (8, 1), (7, 2), (6, 1), (7, 1), (8, 1), (7, 1), (6, 1),
            (5, 1), (4, 2), (5, 1), (6, 1), (7, 1), (5, 1), (4, 1), (3, 1), (4, 3), (3, 1),
            (2, 1), (1, 1), (0, 6)]
    t = melody(piece, 0, beat, tune, "pluck", rng, 0.5)
    melody(piece, t, beat, tune, "pluck", rng, 0.5, octave=0)
    rhythm(piece, beat, [("dum", 1), ("tak", 1), ("tak", 1), ("dum", 1), ("tak", 1), ("tak", 1)],
           12, rng, 0.5)
    return piece


PIECES = {"town": town, "menu": menu, "memory": memory, "night": night, "joy": joy}


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "content") / "audio" / "music"
    for name, compose in PIECES.items():
        compose().save(root / (name + ".ogg"))


if __name__ == "__main__":
    main()
