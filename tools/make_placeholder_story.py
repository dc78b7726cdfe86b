#!/usr/bin/env python3
"""Writes the placeholder story: content/quests.json and content/dialogues/story.json.

The real story replaces these files; until then this keeps content/ playable end to end.
Each row below is one quest in story order; the flags follow the fixed quest indices the
game's code uses. Run from anywhere: python3 tools/make_placeholder_story.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "content"

# index: (button, price, Persian title, flags, extra fields, dialogue plan)
# dialogue plan keys name the quest's dialogue lists; each holds (speaker, face, text) lines.
R, RH, RJ, MR, HK, KH, MY, RZ, MZ, HS, MG, SD, FL, RF = (
    "Rahim", "Rahmat", "Rajab", "Mash_Ramezoon", "HassanKhole", "KhaleHanna", "Maryam",
    "Reza", "Mozaffar", "Hashem", "Mash_Ghorboon", "Saeed", "Felafeli", "Rahim_Fanoos")

def lines(*rows):
    return list(rows)

QUESTS = [
    # 0: the opening plays the town's first dialogue instead of this quest.
    ("None", 0, "شروع", {}, {}, {}),
    ("Buy", 200, "گل برای مزار پدربزرگ", {}, {},
     {"beforeBuy": lines((MZ, "Khoshhal", "گل تازه داریم، رحیم جان."), (R, "Narahat", "برای مزار پدربزرگ می‌خواهم.")),
      "afterBuy": lines((R, "Idle", "این گل‌ها را می‌برم سر مزار.")),
      "poor": lines((R, "Narahat", "سکه‌ام کم است."))}),
    ("None", 0, "سر مزار", {"isDialogueTrigger": True}, {},
     {"beforeBuy": lines((R, "Narahat", "بعد از مزار باید سر کار بروم."))}),
    ("None", 0, "کار در بقالی", {}, {},
     {"beforeBuy": lines((MR, "Idle", "سفارش‌ها را برسان تا مزد بگیری."))}),
    ("None", 0, "کار در فلافلی", {}, {},
     {"beforeBuy": lines((FL, "Khoshhal", "بیا مغازه، امروز شلوغ است."))}),
    ("Speak", 0, "آشنایی با سعید", {"isOnlyDialogue": True}, {},
     {"beforeBuy": lines((SD, "Khoshhal", "سلام آقا رحیم، من شاگرد شما می‌شوم."), (R, "Tajob", "شاگرد من؟ باشد!"))}),
    ("Speak", 0, "رجب همراه می‌شود", {"isOnlyDialogue": True, "isFollowing": True},
     {"spawn": ["rajab"]},
     {"beforeBuy": lines((RJ, "rajab_Khoshhal", "رحیم! چه عجب! با تو می‌آیم."), (R, "Khoshhal", "بیا رفیق."))}),
    ("Buy", 300, "چای در قهوه‌خانه", {"isBlackPageAppear": True, "isAfterWhileAppear": True, "isFollowing": True},
     {"spawn": ["hassan"]},
     {"beforeBuy": lines((HK, "Khoshhal", "یک چای مهمان من نیستی؟")),
      "afterBuy": lines((HK, "Tajob", "شنیده‌ای؟ خانهٔ آل را می‌گویم...")),
      "poor": lines((R, "Narahat", "پول چای ندارم."))}),
    ("Buy", 150, "نان برای خانه", {}, {},
     {"beforeBuy": lines((RH, "Idle", "سر راه نان بگیر.")), "afterBuy": lines((R, "Idle", "نان گرفتم.")),
      "poor": lines((R, "Narahat", "سکه کم دارم."))}),
    ("Speak", 0, "شایعهٔ حسن کله", {"isOnlyDialogue": True}, {},
     {"beforeBuy": lines((HK, "Tars", "چهل سال است کسی به آن خانه نرفته."))}),
    ("Buy", 250, "خرید از مغازهٔ مظفر", {}, {},
     {"beforeBuy": lines((MZ, "Idle", "چه می‌خواهی؟")), "afterBuy": lines((MZ, "Khoshhal", "قابلی ندارد.")),
      "poor": lines((R, "Narahat", "بعداً می‌آیم."))}),
    ("Enter", 0, "حیاط خانه", {"isOnlyDialogue": True, "isAtHome_Yard": True}, {},
     {"beforeBuy": lines((R, "Idle", "برویم خانه.")), "yard": lines((MY, "Khoshhal", "خوش آمدی برادر."))}),
    ("Enter", 0, "داخل خانه", {"isOnlyDialogue": True, "isAtHome_Inner": True}, {},
     {"beforeBuy": lines((R, "Idle", "برویم تو.")), "inner": lines((RH, "Narahat", "خاله حنا نگران است."))}),
    ("Investigate", 0, "برگ اول دفترچه", {"isOnlyDialogue": True}, {},
     {"beforeBuy": lines((R, "Tajob", "دست‌خط پدربزرگ است!"))}),
    ("Speak", 0, "فکر در راه", {"isOnlyDialogue": True}, {},
     {"beforeBuy": lines((R, "Narahat", "باید بیشتر بدانم.")), "yard": lines((R, "Narahat", "آل یعنی چه؟ یعنی ترس؟"))}),
    ("Enter", 0, "شب طولانی در خانه", {"isOnlyDialogue": True, "isAtHome_Yard": True, "isAtHome_Inner": True, "isSpawnedObjMustDestroy": True},
     {"prop": "teapot"},
     {"beforeBuy": lines((R, "Idle", "امشب همه خانه‌اند.")), "yard": lines((MY, "Idle", "بیا بنشین.")),
      "inner": lines((RH, "Idle", "قصهٔ آن خانه را برایت می‌گویم."))}),
    ("Investigate", 0, "کارد آهنی", {"isOnlyDialogue": True, "isSpawnedObjMustDestroy": True}, {"prop": "knife"},
     {"beforeBuy": lines((KH, "Tars", "کارد آهنی آل را دور می‌کند."))}),
    ("Investigate", 0, "سوزن", {"isOnlyDialogue": True, "isSpawnedObjMustDestroy": True}, {"prop": "needle"},
     {"beforeBuy": lines((KH, "Narahat", "سوزن را هم بیاور."))}),
    ("Investigate", 0, "پیاز", {"isOnlyDialogue": True, "isSpawnedObjMustDestroy": True}, {"prop": "onion"},
     {"beforeBuy": lines((KH, "Idle", "یک پیاز هم لازم است."))}),
    ("Investigate", 0, "اسپند", {"isOnlyDialogue": True, "isSpawnedObjMustDestroy": True}, {"prop": "rue"},
     {"beforeBuy": lines((KH, "Khoshhal", "اسپند دود کنیم، خیالم راحت شود."))}),
    ("Enter", 0, "کارگاه رحمت", {"isOnlyDialogue": True}, {},
     {"beforeBuy": lines((RH, "Idle", "این تیرها را پدربزرگ تراشیده."))}),
    ("Speak", 0, "تردید", {"isOnlyDialogue": True}, {},
     {"beforeBuy": lines((R, "Narahat", "شاید همه‌اش ترس باشد.")), "yard": lines((R, "Narahat", "چرا کسی حقیقت را نمی‌گوید؟"))}),
    ("Speak", 0, "پرسش از مش قربون", {"isOnlyDialogue": True}, {},
     {"beforeBuy": lines((MG, "Narahat", "آن خانه غم دارد، نه دیو."))}),
    ("Buy", 200, "بازگشت رضا", {"isBlackPageAppear": True}, {},
     {"beforeBuy": lines((R, "Idle", "رضا امروز برمی‌گردد.")), "afterBuy": lines((RZ, "Khoshhal", "سلام! بالاخره رسیدم.")),
      "poor": lines((R, "Narahat", "کرایه کم است."))}),
    ("None", 0, "کنار حوض", {"isDialogueTrigger": True}, {},
     {"beforeBuy": lines((R, "Idle", "کنار حوض بنشینیم."))}),
    ("Buy", 400, "ابزار هاشم", {}, {},
     {"beforeBuy": lines((HS, "Idle", "ابزار خوب گران است.")), "afterBuy": lines((HS, "Khoshhal", "مال تو.")),
      "poor": lines((R, "Narahat", "پولم نمی‌رسد."))}),
    ("Investigate", 0, "شیشهٔ فانوس", {"isOnlyDialogue": True, "isSpawnedObjMustDestroy": True}, {"prop": "glass"},
     {"beforeBuy": lines((R, "Idle", "شیشهٔ فانوس پیدا شد."))}),
    ("Investigate", 0, "فتیلهٔ فانوس", {"isOnlyDialogue": True, "isSpawnedObjMustDestroy": True}, {"prop": "wick"},
     {"beforeBuy": lines((R, "Idle", "فتیله هم هست."))}),
    ("Investigate", 0, "نفت", {"isOnlyDialogue": True, "isSpawnedObjMustDestroy": True}, {"prop": "oil"},
     {"beforeBuy": lines((R, "Idle", "کمی نفت لازم است."))}),
    ("Investigate", 0, "کبریت", {"isOnlyDialogue": True, "isSpawnedObjMustDestroy": True}, {"prop": "matches"},
     {"beforeBuy": lines((R, "Idle", "کبریت را برداشتم."))}),
    ("Investigate", 0, "دستهٔ فانوس", {"isOnlyDialogue": True, "isSpawnedObjMustDestroy": True}, {"prop": "handle"},
     {"beforeBuy": lines((R, "Khoshhal", "فانوس درست شد!"))}),
    ("Speak", 0, "درد مریم", {"isOnlyDialogue": True}, {},
     {"beforeBuy": lines((MY, "Narahat", "رحیم... درد دارم."))}),
    ("Speak", 0, "خاله حنا می‌آید", {"isOnlyDialogue": True}, {"spawn": ["hanna"]},
     {"beforeBuy": lines((KH, "Narahat", "آمدم، آمدم. آب گرم بیاورید."))}),
    ("Buy", 100, "دنبال کمک", {}, {},
     {"beforeBuy": lines((R, "Narahat", "باید کمک بیاورم.")), "afterBuy": lines((MR, "Idle", "الان می‌آیم.")),
      "poor": lines((R, "Narahat", "سکه کم است."))}),
    ("Buy", 100, "آب گرم", {}, {},
     {"beforeBuy": lines((R, "Idle", "آب گرم می‌خواهیم.")), "afterBuy": lines((R, "Idle", "آب آماده است.")),
      "poor": lines((R, "Narahat", "سکه کم است."))}),
    ("Buy", 150, "تلفن دکتر", {"isRingingAfterBuy": True}, {},
     {"beforeBuy": lines((R, "Narahat", "باید به دکتر زنگ بزنم.")), "afterBuy": lines((R, "Idle", "دکتر در راه است.")),
      "poor": lines((R, "Narahat", "سکه کم است."))}),
    ("Speak", 0, "حنا به اتاق می‌رود", {"isOnlyDialogue": True}, {"spawn": ["rajab"], "move": True},
     {"beforeBuy": lines((KH, "Idle", "من می‌روم پیش مریم.", {"isMoving": True}),
                         (RJ, "rajab_Narahat", "من... من می‌ترسم!", {"isMoving": True}),
                         (R, "Narahat", "رجب هم رفت."))}),
    ("Speak", 0, "رحیم تنها", {"isOnlyDialogue": True}, {},
     {"beforeBuy": lines((R, "Narahat", "خودم باید بروم."))}),
    ("Buy", 300, "هاشم در را باز می‌کند", {}, {},
     {"beforeBuy": lines((HS, "Tajob", "قفل این در چهل سال باز نشده.")), "afterBuy": lines((HS, "Idle", "باز شد.")),
      "poor": lines((R, "Narahat", "سکه کم است."))}),
    ("Enter", 0, "نگاهی به حیاط آل", {"isOnlyDialogue": True, "isAtHome_AAL": True}, {},
     {"beforeBuy": lines((R, "Tajob", "حیاط ساکت است.")), "yard": lines((R, "Tars", "روز هم این‌جا سرد است."))}),
    ("Speak", 0, "شب می‌شود", {"isOnlyDialogue": True}, {},
     {"beforeBuy": lines((RH, "Narahat", "فانوس را بردار، پسرم."))}),
    ("Enter", 0, "شب در حیاط آل", {"isOnlyDialogue": True, "isEndPart": True}, {},
     {"beforeBuy": lines((RF, "Tars", "وقتش است.")), "afterBuy": lines((RF, "Narahat", "در خانه نیمه‌باز است."))}),
    ("None", 0, "درون خانهٔ آل", {}, {},
     {"afterBuy": lines((RF, "Tars", "صدایی از اتاق اول می‌آید.")),
      "aalInner": lines((RF, "Tars", "هیچ‌کس این‌جا نیست... فقط غبار."))}),
    ("None", 0, "اتاق اول", {}, {}, {"afterBuy": lines((RF, "Tajob", "عکس یک مادر و نوزاد."))}),
    ("None", 0, "اتاق دوم", {}, {}, {"afterBuy": lines((RF, "Narahat", "نامه‌ای از پدربزرگ."))}),
    ("Speak", 0, "صبح", {"isOnlyDialogue": True}, {},
     {"afterBuy": lines((RF, "Khoshhal", "غم بود، نه آل.")),
      "beforeBuy": lines((MY, "Khoshhal", "نوزاد به دنیا آمد!"), (R, "Khoshhal", "قصهٔ آن خانه را برایتان می‌گویم."))}),
]

LIST_FIELDS = {"beforeBuy": "beforeBuyDialogues", "afterBuy": "afterBuyDialogues",
               "poor": "dontHaveEnoughCoinDialogues", "aalInner": "aalHomeInnerDialogue",
               "yard": "yardDialogues", "inner": "innerDialogues"}
SIDE = {R: "Left", RF: "Left"}


def line(row):
    speaker, face, text = row[:3]
    out = {"character": speaker, "direction": SIDE.get(speaker, "Right"), "faceState": face,
           "dialogueText": text}
    if len(row) > 3:
        out.update(row[3])
    return out


def quest(index, row, dialogues):
    button, price, name, flags, extra, plan = row
    x = 10.0 * index
    q = {"index": index, "questActivateButton": button, "questName": name,
         "questInfoPanel": name + "؟", "coinRequirement": price, "coinAfter_ADS": price,
         "questSprite": "quests/default", "questPos": [x, 0, 5], "questSpawnPoint": [x - 4, 0, 5],
         "questSpawnPoint_playerRotation": [0, 0, 0, 1], "questRotation": [0, 0, 0]}
    if "spawn" in extra:
        count = len(extra["spawn"])
        q["spawnCharacters"] = extra["spawn"]
        q["spawnPoints"] = [[x + 3 + 2 * i, 0, 6] for i in range(count)]
        q["rotationSpawnPoints"] = [[0, 1, 0, 0]] * count
    if extra.get("move"):
        q["movePoints"] = [[x + 30, 0, 12]]
    q.update(flags)
    if "prop" in extra:
        q["spawnObj"] = extra["prop"]
        q["objPos"] = [x + 2, 0, 4]
    for key, field in LIST_FIELDS.items():
        if key not in plan:
            continue
        dialogue_id = "q%02d_%s" % (index, key)
        dialogues[dialogue_id] = [line(r) for r in plan[key]]
        q[field] = [dialogue_id]
    return q


def scene_dialogues(dialogues):
    dialogues["opening"] = [
        line((RH, "Narahat", "رحیم، خوش آمدی. فردا سالگرد پدربزرگ است.",
              {"musicClip": "music/memory", "isLoop": True, "dialogueClip": "voice/opening_1"})),
        line((R, "Idle", "آمدم که کنارتان باشم.",
              {"isEnd": True, "dialogueClip": "voice/opening_2"}))]
    dialogues["work_between"] = [line((MR, "Khoshhal", "آفرین! سه سفارش رساندی."))]
    dialogues["trigger_grave"] = [line((MG, "Narahat", "پدربزرگت مرد خوبی بود."))]
    dialogues["trigger_fountain"] = [line((RZ, "Idle", "این‌جا بچه که بودیم بازی می‌کردیم."))]


def num(v):
    return int(v) if isinstance(v, float) and v.is_integer() else v


def write(value, indent=0):
    """JSON with vectors and short lists of names on one line, the way authors write it."""
    pad = "  " * indent
    if isinstance(value, dict):
        items = ['%s  %s: %s' % (pad, json.dumps(k, ensure_ascii=False), write(v, indent + 1))
                 for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value) or \
                all(isinstance(v, list) and len(v) <= 4 for v in value):
            return "[" + ", ".join(write(v) for v in value) + "]"
        return "[\n" + ",\n".join(pad + "  " + write(v, indent + 1) for v in value) + "\n" + pad + "]"
    return json.dumps(num(value), ensure_ascii=False)


def main():
    dialogues = {}
    quests = [quest(i, row, dialogues) for i, row in enumerate(QUESTS)]
    scene_dialogues(dialogues)
    (ROOT / "dialogues").mkdir(parents=True, exist_ok=True)
    (ROOT / "quests.json").write_text(write(quests) + "\n", encoding="utf-8")
    (ROOT / "dialogues" / "story.json").write_text(write(dialogues) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
