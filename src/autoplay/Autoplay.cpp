/*
 * Plays the game by itself, frame by frame, and writes what happens to a transcript. Each call to
 * Drive first observes the world, noting changes of scene, coins, quest and dialogue line as
 * progress, then checks for a stall, and only then acts. Acting picks one handler for the current
 * situation and works through a simulated finger. The run ends when the story is over and the menu
 * is back, or with a failure text when progress stops for too long.
 */
#include "autoplay/Autoplay.h"

#include "characters/PlayerMovement.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "economy/CoinManager.h"
#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/RtlText.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "quests/New_QuestManager.h"
#include "sidestory/Aal_HomeManager.h"
#include "sidestory/Aal_YardManager.h"

namespace autoplay {
namespace {

constexpr double kMonologueDelay = 1.5;      // the walking monologue starts after this
constexpr double kPointSettleSeconds = 0.5;  // a haunted house's point waits this long

// The joined names also serve as a fingerprint: Observe compares them with the previous frame's,
// so a scene opened on top counts as a change.
std::string LoadedScenes(const engine::World& world) {
  std::string names;
  for (const engine::Scene* scene : world.loadedScenes())
    names += (names.empty() ? "" : " + ") + scene->name();
  return names;
}

// The speakers as the story calls them, by `Character`.
constexpr const char* kSpeakers[] = {"رحیم",     "بابا رحمت", "رجب",    "مش رمضون", "حسن کله",
                                     "خاله حنا", "مریم",      "رضا",    "آقا مظفر", "اوستا هاشم",
                                     "مش قربون", "سعید",      "فلافلی", "رحیم",     "رجب"};

// Drops the fraction, so 12.9 gives "12 s".
std::string Seconds(double s) {
  return std::to_string(static_cast<long>(s)) + " s";
}

}  // namespace

Autoplay::Autoplay(engine::World& world, const content::Content& content, Transcript& transcript,
                   Settings settings)
    : world_(&world), content_(&content), transcript_(&transcript), settings_(settings) {
  // Dialogue shown on screen carries only its text, so speakers are looked up by that text.
  // emplace keeps the first entry, so a line spoken by two characters is credited to the one met
  // first.
  for (const auto& [id, dialogue] : content.dialogues)
    for (const DialogueDetails& line : dialogue.dialogueDetails) {
      // The cast to an unsigned type lets one comparison catch both negative and too large
      // character values, which become "?".
      const auto who = static_cast<std::size_t>(line.character);
      speakers_.emplace(line.dialogueText, who < std::size(kSpeakers) ? kSpeakers[who] : "?");
    }
}

// Returns true while the run should go on. The finger's frame begins before anything else, and
// once the run is over or has failed the finger is released, so no press stays held.
bool Autoplay::Drive(engine::sdl::PointerRouter& pointer) {
  finger_.BeginFrame(pointer);
  if (!over_ && failure_.empty()) {
    Observe();
    if (!over_ && !Stalled()) Act();
  }
  if (over_ || !failure_.empty()) finger_.Release();
  return !over_ && failure_.empty();
}

// Reads the saved index rather than the quest manager, so it also works in scenes where no manager
// exists.
int Autoplay::QuestIndex() const {
  return world_->store().GetInt("currentQuestIndex", 0);
}

// Prefers the live manager and falls back to the saved amount, or to the starting coins when
// nothing is saved.
int Autoplay::Coins() const {
  return CoinManager::Instance ? CoinManager::Instance->Coins()
                               : world_->store().GetInt("Coins", CoinManager::kStartingCoins);
}

const std::string& Autoplay::SpeakerOf(const std::string& text) const {
  static const std::string unknown = "?";
  const auto it = speakers_.find(text);
  return it == speakers_.end() ? unknown : it->second;
}

void Autoplay::Progress() {
  progressAt_ = world_->unscaledTime();
}

void Autoplay::Observe() {
  const std::string scenes = LoadedScenes(*world_);
  if (scenes != scenes_) {
    scenes_ = scenes;
    transcript_->Write("   [" + scenes + "]");
    Progress();
  }
  if (Coins() != coins_) {
    coins_ = Coins();
    Progress();
  }
  ObserveQuest();
  ObserveDialogue();
  const engine::Scene* active = world_->activeScene();
  // The index must have passed the last quest: with 3 quests, index 2 in the menu is still play,
  // and index 3 ends the run.
  if (active && active->name() == scenes::kMenu &&
      QuestIndex() >= static_cast<int>(content_->quests.size())) {
    transcript_->Write("== the end: the story is over and the menu is back");
    over_ = true;
  }
}

void Autoplay::ObserveQuest() {
  const int index = QuestIndex();
  if (index == quest_) return;
  // Skipped while quest_ is negative, so a coin total is written only when an earlier quest is
  // being left.
  if (quest_ >= 0) transcript_->Write("   coins: " + std::to_string(Coins()));
  quest_ = index;
  questAt_ = world_->unscaledTime();
  Progress();
  const bool listed = index >= 0 && index < static_cast<int>(content_->quests.size());
  transcript_->Write("== quest " + std::to_string(index) + ": " +
                     (listed ? content_->quests[static_cast<size_t>(index)].questName
                             : std::string("(past the end of the list)")));
}

void Autoplay::ObserveDialogue() {
  const Vorra_DialogueManager* dm = Vorra_DialogueManager::Instance;
  const double now = world_->unscaledTime();
  const std::string text =
      dm && dm->isDialogueActive && dm->dialoguePlace ? dm->dialoguePlace->text : "";
  // Writes a line once, when it first differs from the previous frame's, and starts its reading
  // time.
  if (!text.empty() && text != line_) {
    transcript_->Write("  " + SpeakerOf(text) + ": " + text);
    lineShownAt_ = now;
    Progress();
  }
  // Also stored when empty, so the same text shown again after a closed dialogue is recorded anew.
  line_ = text;
  // The monologue is only heard: its lines go to the transcript as it begins.
  const bool monologue = dm && dm->isWalkingDialogueActive;
  // Set only on the frame the monologue begins: one starting at 10 s is due at 11.5 s.
  if (monologue && !monologue_) monologueAt_ = now + kMonologueDelay;
  monologue_ = monologue;
  const New_QuestManager* quests = New_QuestManager::Instance;
  // A due monologue stays pending until there is a current quest to read the lines from; clearing
  // the time afterwards makes it write once.
  if (monologueAt_ < 0 || now < monologueAt_ || !quests || !quests->currentQuest) return;
  monologueAt_ = -1;
  if (!quests->currentQuest->yardDialogues) return;
  for (const Vorra_DialogueData* dialogue : *quests->currentQuest->yardDialogues)
    for (const DialogueDetails& line : dialogue->dialogueDetails)
      transcript_->Write("  " + SpeakerOf(line.dialogueText) + " (در دل): " + line.dialogueText);
}

// Applies two limits. The first catches a game where nothing changes; the second catches one where
// scenes, coins or lines keep changing but the quest does not. The comparison is strict, so with a
// limit of 60 s and progress last seen at 100 s, the run fails only after 160 s.
bool Autoplay::Stalled() {
  const double now = world_->unscaledTime();
  std::string why;
  if (now - progressAt_ > settings_.stallSeconds)
    why = "nothing happened for " + Seconds(now - progressAt_);
  else if (now - questAt_ > settings_.questSeconds)
    why = "quest " + std::to_string(quest_) + " has not moved on for " + Seconds(now - questAt_);
  else
    return false;
  failure_ = "autoplay stalled: " + why + " (quest " + std::to_string(QuestIndex()) + ", " +
             std::to_string(Coins()) + " coins, scenes " + scenes_ + ")\nlast lines:\n" +
             transcript_->Last();
  return true;
}

// The handlers run in order of priority, and each returns true when it claims the frame. An open
// dialogue therefore holds back every handler after it, and walking in town comes last.
void Autoplay::Act() {
  const engine::Scene* active = world_->activeScene();
  // An advert is watched to its end, as a player wanting its reward would.
  if (!active || world_->Find("houseAdvert")) {
    finger_.Release();
    return;
  }
  if (active->name() == scenes::kMenu) {
    finger_.Release();
    PressShown({"startButton"});
  } else if (!ActInDialogue() && !ActInHauntedHouse() && !ActInMarket()) {
    if (InTown())
      ActInTown();
    else
      finger_.Release();
  }
}

// Tries the names in order and stops at the first control that exists and accepts the tap; false
// means none did.
bool Autoplay::PressShown(std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (const engine::GameObject* go = world_->Find(name); go && TapControl(*go)) return true;
  return false;
}

// Returns true for as long as a dialogue is active, even when it is only waiting, so that nothing
// else is pressed meanwhile.
bool Autoplay::ActInDialogue() {
  const Vorra_DialogueManager* dm = Vorra_DialogueManager::Instance;
  if (!dm || !dm->isDialogueActive) return false;
  finger_.Release();
  const double now = world_->unscaledTime();
  const bool speaking = dm->dialogue_AudioSource && dm->dialogue_AudioSource->isPlaying();
  // A tap waits for the voice to finish and for both times to pass: with 2 s of reading, a line
  // shown at 10 s and nextAction_ at 11 s, the earliest tap is at 12 s.
  if (dm->inputEnabled && !speaking && !finger_.busy() && now >= nextAction_ &&
      now >= lineShownAt_ + settings_.readingSeconds) {
    finger_.Tap(Gestures::kNeutral);
    nextAction_ = now + kPressGap;
  }
  return true;
}

// The haunted house's scenes take taps on their points; nothing else moves there. A point is
// tapped once it has stood a moment with no dialogue open: one shown as a scene opens may
// belong to a step that has not begun.
bool Autoplay::ActInHauntedHouse() {
  const AalSceneManager* managers[] = {Aal_YardManager::Instance, Aal_HomeManager::Instance};
  const engine::GameObject* shown = nullptr;
  bool inside = false;
  for (const AalSceneManager* manager : managers) {
    if (!manager) continue;
    inside = true;
    // Each active point overwrites the one before, so when several are shown the last in order is
    // tapped.
    for (const engine::Ref<engine::GameObject>& point : manager->nextButtons)
      if (point && point->activeInHierarchy()) shown = point.get();
  }
  if (!inside) return false;
  finger_.Release();
  const double now = world_->unscaledTime();
  const engine::Camera* camera = world_->activeCamera();
  if (!shown || !camera) {
    pointReadyAt_ = -1;
    return true;
  }
  // Starts the wait when a point is first seen: at 20 s, it may be tapped from 20.5 s. Losing the
  // point or tapping it resets the time to -1, so the next one waits afresh.
  if (pointReadyAt_ < 0) pointReadyAt_ = now + kPointSettleSeconds;
  const engine::Vector3 at = camera->WorldToScreenPoint(shown->transform().position());
  // A depth of zero or less means the point is not in front of the camera, where its screen
  // position would be meaningless.
  if (at.z <= 0 || now < pointReadyAt_ || now < nextAction_ || finger_.busy()) return true;
  finger_.Tap({at.x, at.y});
  nextAction_ = now + kPressGap;
  pointReadyAt_ = -1;
  return true;
}

// Requires the gameplay scene to be the only one loaded, so a scene opened on top stops the town
// actions. It also checks the managers, which Avatar relies on.
bool Autoplay::InTown() const {
  const engine::Scene* active = world_->activeScene();
  return active && active->name() == scenes::kGameplay && world_->loadedScenes().size() == 1 &&
         GameManager::Instance && New_QuestManager::Instance;
}

// Dereferences GameManager::Instance unchecked, so call it only once InTown holds. Returns player
// when enabled, else player_Fanoos, else null, which callers must handle.
PlayerMovement* Autoplay::Avatar() const {
  const GameManager& gm = *GameManager::Instance;
  if (gm.player && gm.player->isActiveAndEnabled()) return gm.player.get();
  return gm.player_Fanoos && gm.player_Fanoos->isActiveAndEnabled() ? gm.player_Fanoos.get()
                                                                    : nullptr;
}

}  // namespace autoplay
