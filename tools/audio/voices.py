#!/usr/bin/env python3
"""Voices every dialogue line whose voice clip the content does not have yet.

A line's clip is its "dialogueClip", else "voice/<dialogue id>_<line number>" (the name the
game gives a line that names none). When no audio/<clip>.wav or .ogg was authored (say
audio/voice/q01_1.ogg), two clips are made: the murmur of syllables in the speaker's range
(syllables.py) as audio/voice/q01_1.ogg, the voice the game plays by default, and the text
read aloud by espeak-ng's Persian voice, pitched and paced for its speaker, as
audio/voice_read/q01_1.ogg, for players who choose to hear the words. The clips made here
are listed with a digest of what made them in audio/.voices.json: a clip is made again only
when its line's text, speaker, face or this script's voices change, and only those clips are
ever replaced (they are build products, never committed). The build runs this before
anything reads the content. Usage: python3 tools/audio/voices.py [CONTENT_DIR]
"""
import concurrent.futures
import hashlib
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

import syllables

# espeak-ng voice, pitch (0-99) and words per minute for each speaker
VOICES = {
    "Rahim": ("fa", 46, 165), "Rahim_Fanoos": ("fa", 46, 160),
    "Rahmat": ("fa", 32, 150), "Rajab": ("fa", 62, 180), "Rajab_Fanoos": ("fa", 62, 185),
    "Mash_Ramezoon": ("fa", 28, 145), "HassanKhole": ("fa", 55, 190),
    "KhaleHanna": ("fa+f4", 42, 150), "Maryam": ("fa+f2", 58, 160),
    "Reza": ("fa", 38, 165), "Mozaffar": ("fa", 36, 160), "Hashem": ("fa", 24, 150),
    "Mash_Ghorboon": ("fa", 18, 135), "Saeed": ("fa", 70, 185), "Felafeli": ("fa", 44, 175),
}
DEFAULT_VOICE = ("fa", 45, 165)
MANIFEST = ".voices.json"


READ_FOLDER = "voice_read/"


def lines(content):
    """(clip, speaker, text, face) of every line naming a clip, each clip once (its first)."""
    seen = {}
    for file in sorted((content / "dialogues").glob("*.json")):
        try:
            doc = json.loads(file.read_text(encoding="utf-8"))
        except (OSError, ValueError) as e:
            sys.exit("voices: %s: %s" % (file, e))
        if not isinstance(doc, dict):
            continue
        for dialogue, asset in doc.items():
            for number, line in enumerate(asset if isinstance(asset, list) else [], 1):
                if not isinstance(line, dict):
                    continue
                clip = line.get("dialogueClip", "voice/%s_%d" % (dialogue, number))
                text = line.get("dialogueText")
                if isinstance(clip, str) and isinstance(text, str) and text.strip():
                    seen.setdefault(clip, (str(line.get("character", "")), text,
                                           str(line.get("faceState", "Idle"))))
    return [(clip, *values) for clip, values in seen.items()]


def plain_name(clip):
    parts = clip.split("/")
    return all(p and p not in (".", "..") and "\\" not in p and ":" not in p for p in parts)


def digest(*inputs):
    return hashlib.sha1(json.dumps(inputs, ensure_ascii=False).encode()).hexdigest()


def read_digest(speaker, text, face):
    return digest(VOICES.get(speaker, DEFAULT_VOICE), text)


def murmur_digest(speaker, text, face):
    return digest(syllables.VERSION, syllables.SPEAKERS.get(speaker, syllables.DEFAULT_SPEAKER),
                  text, face)


def encode(audio, clip, wav):
    """wav as audio/<clip>.ogg, put in place whole."""
    out = audio / (clip + ".ogg")
    out.parent.mkdir(parents=True, exist_ok=True)
    ogg = wav.with_suffix(".ogg")
    subprocess.run(["oggenc", "-Q", "-q", "1", "-o", str(ogg), str(wav)], check=True,
                   capture_output=True)
    shutil.move(str(ogg), str(out) + ".part")
    os.replace(str(out) + ".part", out)


def speak(audio, clip, speaker, text, face, banks):
    voice, pitch, speed = VOICES.get(speaker, DEFAULT_VOICE)
    with tempfile.TemporaryDirectory() as tmp:
        wav = pathlib.Path(tmp) / "line.wav"
        subprocess.run(["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed), "-w",
                        str(wav), text], check=True, capture_output=True)
        encode(audio, clip, wav)


def murmur(audio, clip, speaker, text, face, banks):
    samples = syllables.murmur(text, face, banks[speaker], clip)
    with tempfile.TemporaryDirectory() as tmp:
        wav = pathlib.Path(tmp) / "line.wav"
        syllables.write_wav(wav, samples)
        encode(audio, clip, wav)


def read_name(clip):
    return READ_FOLDER + clip[len("voice/"):] if clip.startswith("voice/") else None


def todo_list(audio, made):
    """(maker, clip, speaker, text, face, digest) of every clip to make."""
    todo = []
    for clip, speaker, text, face in lines(audio.parent):
        if not plain_name(clip):
            continue  # the content checker reports the name
        exists = any((audio / (clip + ext)).exists() for ext in (".wav", ".ogg"))
        if exists and clip not in made:
            continue  # a clip of the authors' own: not ours to replace, nor to read beside
        want = murmur_digest(speaker, text, face)
        if not (exists and made[clip] == want):
            todo.append((murmur, clip, speaker, text, face, want))
        spoken = read_name(clip)
        if spoken:
            want = read_digest(speaker, text, face)
            done = any((audio / (spoken + ext)).exists() for ext in (".wav", ".ogg"))
            if not (done and made.get(spoken) == want):
                todo.append((speak, spoken, speaker, text, face, want))
    return todo


def main():
    content = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "content")
    audio = content / "audio"
    manifest_file = audio / MANIFEST
    try:
        made = json.loads(manifest_file.read_text())
    except (OSError, ValueError):
        made = {}
    for tool in ("espeak-ng", "oggenc", "sox"):
        if not shutil.which(tool):
            sys.exit("voices: %s is missing (scripts/setup.sh installs it)" % tool)
    todo = todo_list(audio, made)
    jobs = int(os.environ.get("TOWN_JOBS", os.cpu_count() or 1))
    with tempfile.TemporaryDirectory() as banks_dir, \
            concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        speakers = sorted({t[2] for t in todo if t[0] is murmur})
        list(pool.map(lambda s: syllables.make_bank(pathlib.Path(banks_dir) / s, s), speakers))
        banks = {s: syllables.Bank(pathlib.Path(banks_dir) / s) for s in speakers}
        done = {pool.submit(make, audio, c, s, t, f, banks): (c, w)
                for make, c, s, t, f, w in todo}
        for future in concurrent.futures.as_completed(done):
            clip, want = done[future]
            try:
                future.result()
            except subprocess.CalledProcessError as e:
                sys.exit("voices: could not voice %s: %s" % (clip, e.stderr.decode().strip()))
            made[clip] = want
    if todo:
        tmp = manifest_file.with_suffix(".part")
        tmp.write_text(json.dumps(made, indent=0, sort_keys=True) + "\n")
        os.replace(tmp, manifest_file)
        print("voices: made %d clip(s)" % len(todo))


if __name__ == "__main__":
    main()
