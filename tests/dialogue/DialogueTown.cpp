/*
 * Builds a small gameplay scene for dialogue tests, along with the resource folder it loads from.
 * The constructor sets up resources and the stored quest index, registers a scene builder and
 * calls Reload, whose steps run Build and then let the new objects start. Build wires the objects
 * together by raw pointer and records them in the town's members, so each load replaces those
 * pointers. Dialogue assets live in the town itself and outlast a reload. The small query methods
 * at the end read the outcome back from the text, the animators and the log.
 */
#include "dialogue/DialogueTown.h"

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "characters/PlayerMovement.h"
#include "characters/Vorra_CharacterBehaviour.h"
#include "characters/Vorra_CharacterManager.h"
#include "dialogue/DialogueEnums.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "economy/AdsManager.h"
#include "flow/GameManager.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/FloatingJoystick.h"
#include "platform/Image.h"
#include "platform/Portrait.h"
#include "platform/RectTransform.h"
#include "platform/RtlText.h"
#include "quests/New_QuestManager.h"

namespace {

namespace fs = std::filesystem;

// Writes the least significant byte first, as RIFF requires, whatever the byte order of the host:
// 8000 (0x1F40) becomes 40 1F 00 00.
void Put32(std::ofstream& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Silent 8 kHz, 8-bit mono PCM of the given length.
void WriteWav(const fs::path& file, int seconds) {
  // One byte per sample on one channel makes the byte count equal the sample count: 3 seconds give
  // 24000 bytes.
  const uint32_t rate = 8000, size = rate * seconds;
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  // The RIFF size leaves out the 8 bytes up to and including itself, so a one-second clip has 8036
  // here and is 8044 bytes long.
  Put32(out, 36 + size);
  out << "WAVEfmt ";
  Put32(out, 16);
  // Two 16-bit fields share one write; the low half lands first, giving 01 00 01 00.
  Put32(out, 1 | (1 << 16));  // PCM, one channel
  Put32(out, rate);
  Put32(out, rate);           // bytes per second
  Put32(out, 1 | (8 << 16));  // block align 1, 8 bits
  out << "data";
  Put32(out, size);
  // 8-bit PCM is unsigned with its midpoint at 0x80, so silence is 0x80 and not zero.
  out << std::string(size, '\x80');
}

// Takes the names from the manager's own lookup, so the portrait has whatever animation the
// manager asks for. The loop needs the FaceState values to run from 0 to rajab_Tajob without gaps;
// a state added after that one would get no animation.
void WritePortrait(const fs::path& file) {
  std::ofstream out(file);
  out << R"({"animations": [)";
  for (int f = 0; f <= static_cast<int>(FaceState::rajab_Tajob); ++f) {
    const std::string name(Vorra_DialogueManager::GetAnimationName(static_cast<FaceState>(f)));
    // The comma goes before every entry but the first, as JSON allows none after the last.
    out << (f ? "," : "") << R"({"name": ")" << name << R"(", "picture": "p"})";
  }
  out << "]}";
}

// Written once per test program, removed when it exits.
struct TempFolder {
  fs::path path;
  // The error_code overload reports failure without throwing; an exception leaving a destructor
  // would end the program.
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// The static is filled on the first call and shared by every town after it. The process id in the
// folder name keeps test programs running side by side from deleting each other's files.
const fs::path& ResourceRoot() {
  static const TempFolder root{[] {
    const fs::path dir = fs::temp_directory_path() / ("dialogue-tests-" + std::to_string(getpid()));
    fs::create_directories(dir / "audio");
    fs::create_directories(dir / "portraits");
    for (int s = 1; s <= 3; ++s)
      WriteWav(dir / "audio" / ("voice" + std::to_string(s) + ".wav"), s);
    WriteWav(dir / "audio" / "theme.wav", 20);
    // File names come from PortraitResource, so they follow the names the game uses. Rajab_Fanoos
    // must stay the last Character value for every speaker to get a portrait.
    for (int c = 0; c <= static_cast<int>(Character::Rajab_Fanoos); ++c) {
      const std::string name(PortraitResource(static_cast<Character>(c)));
      WritePortrait(dir / "portraits" / (name + ".json"));
    }
    return dir;
  }()};
  return root.path;
}

template <class T>
T& Add(engine::Scene& scene, const std::string& name, engine::Transform* parent = nullptr) {
  return scene.CreateObject(name, parent).AddComponent<T>();
}

}  // namespace

DialogueDetails Line(std::string text, std::string voice) {
  DialogueDetails line;
  line.dialogueText = std::move(text);
  line.dialogueClip = std::move(voice);
  return line;
}

// The registered builder keeps `this`, so a town must stay at its address while its world lives.
// It also keeps a copy of `before`, which therefore runs again on every Reload.
DialogueTown::DialogueTown(int32_t questIndex, std::function<void(engine::Scene&)> before) {
  t.resources = engine::Resources(ResourceRoot(), t.log);
  t.store.SetInt("currentQuestIndex", questIndex);
  t.world.RegisterScene("Gameplay", [this, before](engine::Scene& scene) {
    if (before) before(scene);
    Build(scene);
  });
  Reload();
}

void DialogueTown::Reload() {
  t.world.LoadScene("Gameplay");
  t.Step(2);  // load, then the starts
  // Set after the steps, so it replaces anything the quest manager's start put there. The quest is
  // a member of the town, so a test's changes to it survive a reload.
  quests->currentQuest = &quest;
}

// Runs during the load, before the starts, so every pointer set here is in place when the objects
// start.
void DialogueTown::Build(engine::Scene& scene) {
  auto& gm = Add<GameManager>(scene, "GameManager");
  town = &gm;
  mainMusic = &Add<engine::AudioSource>(scene, "MainMusic");
  mainMusic->clip = engine::MakeClip("town", 60);
  mainMusic->loop = true;
  situational = &Add<engine::AudioSource>(scene, "SituationalMusic");
  ringing = &Add<engine::AudioSource>(scene, "Ringing");
  // The known length lets a test step to just before or just after the end of the ringing.
  ringing->clip = engine::MakeClip("ringing", kRingingSeconds);
  joystick = &scene.CreateObject("Joystick");
  auto& stick = joystick->AddComponent<engine::FloatingJoystick>();
  player = &Add<PlayerMovement>(scene, "Player");
  player->joystick = &stick;
  player->run = 5;
  // Differs from the normal 5, so a test can tell the dialogue speed from the walking speed.
  player->runWhileDialogue = 2;
  player->defaultSpeedAfterWalking = 5;
  graveFlower = &scene.CreateObject("GraveFlower");
  gm.player = player;
  gm.main_AudioSource = mainMusic;
  gm.situtational_AudioSource = situational;
  gm.ringing_AudioSource = ringing;
  gm.graveFlower = graveFlower;

  quests = &Add<New_QuestManager>(scene, "QuestManager");
  quests->shouldAdjustIndex = false;
  characters = &Add<Vorra_CharacterManager>(scene, "CharacterManager");
  Add<AdsManager>(scene, "AdsManager");

  dialogue = &Add<Vorra_DialogueManager>(scene, "DialogueManager");
  box = &Add<engine::Animator>(scene, "DialogueBox");
  hud = &Add<engine::Animator>(scene, "HUD");
  auto& bg = Add<engine::Image>(scene, "Backdrop");
  backdrop = &bg.gameObject();
  characterHolder = &scene.CreateObject("CharacterHolder");
  portraitParent =
      &Add<engine::RectTransform>(scene, "PortraitParent", &characterHolder->transform());
  // The portrait hangs below PortraitParent, which hangs below CharacterHolder, so parents have to
  // be created first. Its RectTransform sits on the same object as the Portrait.
  engine::GameObject& figure = scene.CreateObject("Portrait", &portraitParent->transform());
  portrait = &figure.AddComponent<engine::Portrait>();
  portraitRect = &figure.AddComponent<engine::RectTransform>();
  auto& left = Add<engine::RectTransform>(scene, "LeftPos");
  left.anchoredPosition = kLeftAnchor;
  auto& right = Add<engine::RectTransform>(scene, "RightPos");
  right.anchoredPosition = kRightAnchor;
  dialoguePlace = &Add<engine::RtlText>(scene, "DialogueText");
  voice = &Add<engine::AudioSource>(scene, "Voice");
  dialogue->animator = box;
  dialogue->animator_UI = hud;
  dialogue->bg_dialogue = &bg;
  dialogue->characterHolder = characterHolder;
  dialogue->dialoguePlace = dialoguePlace;
  dialogue->skeletonGraphic = portrait;
  dialogue->leftPos = &left;
  dialogue->rightPos = &right;
  dialogue->dialogue_AudioSource = voice;
}

const Vorra_DialogueData* DialogueTown::Asset(std::vector<DialogueDetails> lines) {
  // A list never moves its elements when it grows, so pointers handed out earlier stay valid; a
  // vector would break them. The name uses the size before the insertion: asset0, then asset1.
  assets_.push_back({"asset" + std::to_string(assets_.size()), std::move(lines)});
  return &assets_.back();
}

DialogueList DialogueTown::List(std::vector<std::vector<DialogueDetails>> assets) {
  DialogueList list;
  for (auto& lines : assets) list.push_back(Asset(std::move(lines)));
  return list;
}

// Build makes no characters, so a test adds its own once the constructor has loaded the scene.
Vorra_CharacterBehaviour* DialogueTown::Character(engine::Vector3 at, float runSpeed) {
  engine::GameObject& go = t.world.CreateObject("Character");
  go.transform().SetPosition(at);
  auto& animator = go.AddComponent<engine::Animator>();
  auto& character = go.AddComponent<Vorra_CharacterBehaviour>();
  character.runSpeed = runSpeed;
  character.animator = &animator;
  return &character;
}

// The reference follows later changes to the text, but belongs to the current scene's object;
// fetch it again after Reload.
const std::string& DialogueTown::text() const {
  return dialoguePlace->text;
}

// The animator holds two separate flags and both must agree: with isOpen and isClose both true,
// the box does not count as open.
bool DialogueTown::boxOpen() const {
  return box->GetBool("isOpen") && !box->GetBool("isClose");
}

bool DialogueTown::hudShown() const {
  return hud->GetBool("appear") && !hud->GetBool("disappear");
}

// Counts refusals, which AdsManager logs when it has no advert to show, so it equals the requests
// only while none is loaded. The match is exact, trailing space included, and clearing the log
// resets the count.
int DialogueTown::advertRequests() const {
  const auto& lines = t.log.lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const engine::LogLine& l) {
    return l.text == "NO ADS !!! ";
  }));
}
