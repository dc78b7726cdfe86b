"""A line's voice as murmured syllables: short sung vowels in the speaker's range that follow
the line's words and punctuation and its speaker's mood, as long as the line takes to read.

The vowels are made with sox (a buzzing source through two formant peaks, gliding in pitch),
once per speaker and kept in a small bank; a line is cut and joined from the bank in Python.
"""
import array
import math
import pathlib
import random
import re
import subprocess
import wave

RATE = 22050
BANK_SECONDS = 0.3
VERSION = 2  # raise to make every murmured clip again

# Persian vowels by their two lowest formants (Hz), for a man's voice.
VOWELS = {"a": (730, 1150), "e": (520, 1850), "o": (520, 950), "i": (320, 2250)}
LEVELS = (-5, -2.5, 0, 2.5, 5)  # semitones about the speaker's middle
GLIDES = {"flat": 0, "rise": 3, "fall": -3}

# Middle pitch (Hz) and formant scale of each speaker: men low to high, the two women higher.
SPEAKERS = {
    "Rahim": (125, 1.0), "Rahim_Fanoos": (125, 1.0), "Rahmat": (98, 0.97),
    "Rajab": (140, 1.02), "Rajab_Fanoos": (140, 1.02), "Mash_Ramezoon": (102, 0.97),
    "HassanKhole": (135, 1.0), "KhaleHanna": (190, 1.12), "Maryam": (235, 1.17),
    "Reza": (115, 1.0), "Mozaffar": (108, 0.98), "Hashem": (92, 0.96),
    "Mash_Ghorboon": (86, 0.95), "Saeed": (155, 1.04), "Felafeli": (128, 1.0),
}
DEFAULT_SPEAKER = (125, 1.0)

# How a mood changes the murmur: pitch shift (semitones), syllable length and the pitch range.
MOODS = {
    "sad": (-2.5, 1.3, 0.6), "angry": (1.0, 0.75, 1.2), "happy": (1.5, 0.95, 1.3),
    "surprised": (2.0, 1.0, 1.4), "afraid": (2.5, 0.85, 0.8), "calm": (0.0, 1.0, 1.0),
}
FACES = {"Narahat": "sad", "rajab_Narahat": "sad", "Asabani": "angry", "rajab_Asabani": "angry",
         "Khoshhal": "happy", "rajab_Khoshhal": "happy", "Tajob": "surprised",
         "rajab_Tajob": "surprised", "Tars": "afraid"}

CHARS_PER_SECOND = 12  # an unhurried reader's pace through Persian text


def reading_seconds(text):
    letters = len(re.sub(r"\s", "", text))
    return max(1.2, 0.6 + letters / CHARS_PER_SECOND)


def bank_name(vowel, level, glide):
    return "%s_%d_%s.wav" % (vowel, level, glide)


def make_bank(folder, speaker):
    """Every vowel at every level and glide for one speaker, made by sox."""
    middle, scale = SPEAKERS.get(speaker, DEFAULT_SPEAKER)
    folder.mkdir(parents=True, exist_ok=True)
    for vowel, (f1, f2) in VOWELS.items():
        for level, shift in enumerate(LEVELS):
            for glide, bend in GLIDES.items():
                start = middle * 2 ** (shift / 12)
                end = start * 2 ** (bend / 12)
                subprocess.run(
                    ["sox", "-n", "-r", str(RATE), "-c", "1", "-b", "16",
                     str(folder / bank_name(vowel, level, glide)), "synth", str(BANK_SECONDS),
                     "sawtooth", "%.1f:%.1f" % (start, end), "highpass", "70", "lowpass", "3200",
                     "equalizer", str(int(f1 * scale)), "0.7q", "+16",
                     "equalizer", str(int(f2 * scale)), "1.2q", "+12", "gain", "-n", "-4",
                     "fade", "q", "0.02", str(BANK_SECONDS), "0.1"],
                    check=True, capture_output=True)


class Bank:
    def __init__(self, folder):
        self.folder = pathlib.Path(folder)
        self.cache = {}

    def get(self, vowel, level, glide):
        key = (vowel, level, glide)
        if key not in self.cache:
            with wave.open(str(self.folder / bank_name(*key)), "rb") as w:
                self.cache[key] = array.array("h", w.readframes(w.getnframes()))
        return self.cache[key]


def vowel_of(chunk, index):
    """The vowel a few letters sound like: long a, i/e, o/u, else a short one in turn."""
    if "ا" in chunk or "آ" in chunk:
        return "a"
    if "ی" in chunk:
        return "i" if index % 2 else "e"
    if "و" in chunk:
        return "o"
    return "e" if index % 3 else "a"


def words(text):
    """(syllable chunks, pause after) for each word; the pause is what punctuation asks."""
    out = []
    for token in re.findall(r"[^\s]+", text):
        word = re.sub(r"[^\w\u200c]", "", token)
        pause = 0.06
        if re.search(r"[.!؟?…]$", token):
            pause = 0.38
        elif re.search(r"[،,؛:]$", token):
            pause = 0.22
        if not word:
            if out:
                out[-1] = (out[-1][0], max(out[-1][1], pause))
            continue
        count = max(1, round(len(word.replace("\u200c", "")) / 2.4))
        size = max(1, len(word) // count)
        chunks = [word[i * size:(i + 1) * size] if i < count - 1 else word[i * size:]
                  for i in range(count)]
        out.append((chunks, pause))
    return out


def contour(count, ends_question, ends_exclaim, spread, rng):
    """The level (0..4) and glide of each syllable: a gentle fall through the line, a rise on
    the last syllables of a question, a lift on an exclamation."""
    plan = []
    for i in range(count):
        t = i / max(1, count - 1)
        level = 2.6 + spread * (0.8 - 1.6 * t) + rng.uniform(-0.6, 0.6) * spread
        glide = "fall" if i == count - 1 else rng.choice(("flat", "flat", "rise", "fall"))
        plan.append([level, glide])
    if ends_question:
        for back, lift in ((2, 0.8), (1, 1.8)):
            if count - back >= 0:
                plan[count - back][0] += lift
                plan[count - back][1] = "rise"
    if ends_exclaim and plan:
        plan[-1][0] += 1
        plan[-1][1] = "flat"
    return [(max(0, min(4, round(l))), g) for l, g in plan]


def murmur(text, face, bank, seed):
    """The samples of one line."""
    mood = FACES.get(face, "calm")
    shift, slow, spread = MOODS[mood]
    rng = random.Random(seed)
    parsed = words(text)
    count = sum(len(chunks) for chunks, _ in parsed)
    stripped = text.strip()
    plan = contour(count, stripped.endswith(("؟", "?")), stripped.endswith("!"), spread, rng)
    level_shift = round(shift / 2.5)
    syllable = 0.15 * slow
    # A sad line is read slower, an angry one quicker.
    target = reading_seconds(text) * (1 + (slow - 1) / 2)
    natural = count * (syllable + 0.03) + sum(p for _, p in parsed)
    stretch = max(0.6, min(1.6, target / max(0.1, natural)))
    out = array.array("h")
    n = 0
    for chunks, pause in parsed:
        for chunk in chunks:
            level, glide = plan[n]
            level = max(0, min(4, level + level_shift))
            sound = bank.get(vowel_of(chunk, n), level, glide)
            length = int(RATE * min(BANK_SECONDS, syllable * stretch * rng.uniform(0.85, 1.15)))
            fade = min(length, int(RATE * 0.035))
            piece = sound[:length]
            for i in range(fade):
                piece[length - fade + i] = int(piece[length - fade + i] * (1 - i / fade))
            out.extend(piece)
            out.extend(array.array("h", [0]) * int(RATE * 0.03 * stretch))
            n += 1
        out.extend(array.array("h", [0]) * int(RATE * pause * stretch))
    missing = int(RATE * target) - len(out)
    if missing > 0:
        out.extend(array.array("h", [0]) * missing)
    return out


def write_wav(path, samples):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())
