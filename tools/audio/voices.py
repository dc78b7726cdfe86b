#!/usr/bin/env python3
"""Speaks every dialogue line whose voice clip the content does not have yet.

A line's clip is its "dialogueClip", else "voice/<dialogue id>_<line number>" (the name the
game gives a line that names none). When no audio/<clip>.wav or .ogg was authored (say
audio/voice/q01_1.ogg), the line's text is spoken with espeak-ng's
Persian voice, pitched and paced for its speaker, and kept as audio/voice/q01_1.ogg. The
clips made here are listed with a digest of what made them in audio/.voices.json: a clip
is made again only when its line's text, speaker or this script's voices change, and only
those clips are ever replaced (they are build products, never committed). The build runs
this before anything reads the content. Usage: python3 tools/audio/voices.py [CONTENT_DIR]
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


def lines(content):
    """(clip, speaker, text) of every line naming a clip, each clip once (its first line)."""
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
                    seen.setdefault(clip, (str(line.get("character", "")), text))
    return [(clip, speaker, text) for clip, (speaker, text) in seen.items()]


def plain_name(clip):
    parts = clip.split("/")
    return all(p and p not in (".", "..") and "\\" not in p and ":" not in p for p in parts)


def digest(speaker, text):
    voice = VOICES.get(speaker, DEFAULT_VOICE)
    return hashlib.sha1(json.dumps([voice, text], ensure_ascii=False).encode()).hexdigest()


def speak(audio, clip, speaker, text):
    voice, pitch, speed = VOICES.get(speaker, DEFAULT_VOICE)
    out = audio / (clip + ".ogg")
    out.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav, ogg = pathlib.Path(tmp) / "line.wav", pathlib.Path(tmp) / "line.ogg"
        subprocess.run(["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed), "-w",
                        str(wav), text], check=True, capture_output=True)
        subprocess.run(["oggenc", "-Q", "-q", "1", "-o", str(ogg), str(wav)], check=True,
                       capture_output=True)
        shutil.move(str(ogg), str(out) + ".part")
    os.replace(str(out) + ".part", out)


def main():
    content = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "content")
    audio = content / "audio"
    manifest_file = audio / MANIFEST
    try:
        made = json.loads(manifest_file.read_text())
    except (OSError, ValueError):
        made = {}
    for tool in ("espeak-ng", "oggenc"):
        if not shutil.which(tool):
            sys.exit("voices: %s is missing (scripts/setup.sh installs it)" % tool)
    todo = []
    for clip, speaker, text in lines(content):
        if not plain_name(clip):
            continue  # the content checker reports the name
        authored = any((audio / (clip + ext)).exists() for ext in (".wav", ".ogg"))
        want = digest(speaker, text)
        if authored and made.get(clip) in (None, want):
            continue
        todo.append((clip, speaker, text, want))
    jobs = int(os.environ.get("TOWN_JOBS", os.cpu_count() or 1))
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        done = {pool.submit(speak, audio, c, s, t): (c, w) for c, s, t, w in todo}
        for future in concurrent.futures.as_completed(done):
            clip, want = done[future]
            try:
                future.result()
            except subprocess.CalledProcessError as e:
                sys.exit("voices: could not speak %s: %s" % (clip, e.stderr.decode().strip()))
            made[clip] = want
    if todo:
        tmp = manifest_file.with_suffix(".part")
        tmp.write_text(json.dumps(made, indent=0, sort_keys=True) + "\n")
        os.replace(tmp, manifest_file)
        print("voices: spoke %d line(s)" % len(todo))


if __name__ == "__main__":
    main()
