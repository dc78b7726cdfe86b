#!/usr/bin/env python3
"""Creates a placeholder for every resource that content names but does not have yet.

  pictures   content/art/NAME.svg         a labelled rectangle
  clips      content/audio/NAME.wav       silence, 8 kHz 8-bit mono (about 4 KB)
  portraits  content/portraits/NAME.json  a stand-in naming its picture

Existing files are left alone. Usage: python3 tools/make_placeholder_resources.py [DIR]
"""
import hashlib
import json
import pathlib
import struct
import sys

PICTURE_KEYS = {"art", "Icon", "m_icon", "icon", "questSprite"}
AUDIO_KEYS = {"dialogueClip", "musicClip", "clip"}
PORTRAITS = {
    "Rahim": "rahim_SkeletonData", "Rahim_Fanoos": "rahim_SkeletonData",
    "Rahmat": "rahmat_SkeletonData", "Rajab": "rajab_SkeletonData",
    "Rajab_Fanoos": "rajab_SkeletonData", "Mash_Ramezoon": "mashRamezoon_SkeletonData",
    "HassanKhole": "hasanKhole_SkeletonData", "KhaleHanna": "khaleHana_SkeletonData",
    "Maryam": "nazaninIstade-final_SkeletonData", "Reza": "reza_SkeletonData",
    "Mozaffar": "mozafar_SkeletonData", "Hashem": "hashem_SkeletonData",
    "Mash_Ghorboon": "mashGhorbon_SkeletonData", "Saeed": "saeed_SkeletonData",
    "Felafeli": "felafeli_SkeletonData",
}


def collect(value, pictures, clips, portraits, in_dialogue):
    if isinstance(value, dict):
        for key, item in value.items():
            if isinstance(item, str):
                if key in PICTURE_KEYS:
                    pictures.add(item)
                elif key in AUDIO_KEYS:
                    clips.add(item)
                elif key == "character" and in_dialogue and item in PORTRAITS:
                    portraits.add(PORTRAITS[item])
            collect(item, pictures, clips, portraits, in_dialogue)
    elif isinstance(value, list):
        for item in value:
            collect(item, pictures, clips, portraits, in_dialogue)


def svg(name):
    hue = int(hashlib.sha1(name.encode()).hexdigest()[:2], 16) * 360 // 256
    label = name.split("/")[-1]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">'
            '<rect x="4" y="4" width="120" height="120" rx="12" fill="hsl(%d,55%%,60%%)" '
            'stroke="#222" stroke-width="4"/><text x="64" y="70" font-size="14" '
            'text-anchor="middle" font-family="sans-serif">%s</text></svg>\n' % (hue, label))


def silent_wav(seconds, rate=8000):
    frames = int(seconds * rate)
    header = b"RIFF" + struct.pack("<I", 36 + frames) + b"WAVEfmt " + struct.pack(
        "<IHHIIHH", 16, 1, 1, rate, rate, 1, 8) + b"data" + struct.pack("<I", frames)
    return header + b"\x80" * frames


def create(path, data):
    if path.exists():
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data if isinstance(data, bytes) else data.encode("utf-8"))
    print("created", path)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                        pathlib.Path(__file__).resolve().parent.parent / "content")
    pictures, clips, portraits = set(), set(), set()
    for path in sorted(root.rglob("*.json")):
        if "portraits" in path.parts:
            continue
        in_dialogue = "dialogues" in path.relative_to(root).parts
        collect(json.loads(path.read_text(encoding="utf-8")), pictures, clips, portraits,
                in_dialogue)
    for name in sorted(portraits):
        create(root / "portraits" / (name + ".json"),
               json.dumps({"picture": "portraits/" + name}) + "\n")
        pictures.add("portraits/" + name)
    for name in sorted(pictures):
        if not (root / "art" / (name + ".png")).exists():
            create(root / "art" / (name + ".svg"), svg(name))
    for name in sorted(clips):
        if not (root / "audio" / (name + ".ogg")).exists():
            create(root / "audio" / (name + ".wav"), silent_wav(1.0 if "sfx/" in name else 0.5))


if __name__ == "__main__":
    main()
