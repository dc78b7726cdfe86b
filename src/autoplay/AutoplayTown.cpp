#include "autoplay/Autoplay.h"
#include "characters/PlayerMovement.h"
#include "economy/Gameplay_Capacity.h"
#include "economy/ShopPart.h"
#include "flow/EndingPageTaps.h"
#include "flow/GameManager.h"
#include "platform/FloatingJoystick.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "quests/New_QuestManager.h"
#include "quests/New_QuestPanel.h"
#include "quests/Quest_TriggerPlace.h"

// The town: panels, quest buttons, the way to the next place, and coins when short.
namespace autoplay {
namespace {

constexpr float kPointReached = 0.8f;   // a corner of the path is passed this close
constexpr float kPlaceReached = 1.0f;   // standing in the quest place
constexpr float kStepOut = 6.0f;        // leaving the quest place to walk in again
constexpr double kStuckSeconds = 2.0;   // no headway this long: find the way again
constexpr double kSettleSeconds = 6.0;  // after a quest button, the quest's own sequence runs
constexpr int kRefillQuest = 2;         // completed by the work place's first refill
constexpr int kCirclesQuest = 3;        // completed by the first three emptied circles
constexpr int kMarketQuest = 4;         // completed by going to work at the market
constexpr const char* kQuestButtons[] = {"EnterBtn", "BuyBtn", "Investigate_Btn", "Speak_Btn"};

float GroundDistance(engine::Vector3 a, engine::Vector3 b) {
  return engine::Vector2{a.x - b.x, a.z - b.z}.Magnitude();
}

// A purchase the panel asks coins for: the quest's opening dialogue ends in its panel.
bool AsksForCoins(const New_QuestData& q) {
  return q.questActivateButton != QuestType::None && !q.isOnlyDialogue && !q.isAtHome_Yard &&
         !q.isAtHome_Inner && !q.isAtHome_AAL && !q.isEndPart && q.coinRequirement > 0;
}

}  // namespace

void Autoplay::ActInTown() {
  if (HandlePanels()) return;
  const GameManager& gm = *GameManager::Instance;
  // The ending page goes on to the menu at a tap, once it says so.
  const EndingPageTaps* ending = gm.endGamePanel && gm.endGamePanel->activeInHierarchy()
                                     ? gm.endGamePanel->GetComponent<EndingPageTaps>()
                                     : nullptr;
  if (ending && ending->takingTaps()) {
    TapControl(*gm.endGamePanel);
    return;
  }
  PlayerMovement* avatar = Avatar();
  const New_QuestData* quest = New_QuestManager::Instance->currentQuest;
  // A cut, the ending, or the player held still by the story: nothing to do but wait.
  const bool waiting = (gm.blackPage && gm.blackPage->activeInHierarchy()) ||
                       (gm.endGamePanel && gm.endGamePanel->activeInHierarchy()) ||
                       QuestIndex() >= static_cast<int>(content_->quests.size());
  if (waiting || !avatar || !avatar->canMove || !avatar->joystick ||
      !avatar->joystick->isActiveAndEnabled() || !quest) {
    finger_.Release();
    return;
  }
  const bool short_ = AsksForCoins(*quest) && Coins() < quest->coinRequirement;
  if (short_) {
    Earn();
    return;
  }
  bool pressed = false;
  for (const char* name : kQuestButtons) pressed = pressed || PressShown({name});
  if (pressed) pressedAt_ = world_->unscaledTime();
  if (pressed || Work()) return;
  WalkTo(QuestTarget());
}

// The work place's own quests, at its post: the first refill, the first three circles, the
// first departure to the market.
bool Autoplay::Work() {
  const int index = QuestIndex();
  const bool triggerWaits = !world_->FindGameObjectsWithTag("DialogueTrigger").empty();
  if (index == kRefillQuest && !triggerWaits) return PressShown({"refreshCirclesButton"});
  if (index == kCirclesQuest) return EmptyACircle();
  return index == kMarketQuest && PressShown({"goWork_UIBtn"});
}

// At the post: the next full circle is delivered, or the row refilled when none is left.
bool Autoplay::EmptyACircle() {
  const Gameplay_Capacity* capacity = world_->FindObjectOfType<Gameplay_Capacity>();
  if (!capacity) return false;
  for (const engine::Ref<engine::GameObject>& circle : capacity->fullCircles)
    if (circle && circle->activeSelf()) return PressShown({"deliverCircleButton"});
  return PressShown({"refreshCirclesButton"});
}

bool Autoplay::HandlePanels() {
  // The window lost focus and the town paused: a player taps resume.
  if (world_->Find("pauseBG")) {
    finger_.Release();
    PressShown({"resumeButton"});
    return true;
  }
  const New_QuestManager& quests = *New_QuestManager::Instance;
  const GameManager& gm = *GameManager::Instance;
  if (quests.questPanel && quests.questPanel->gameObject().activeInHierarchy()) {
    finger_.Release();
    const New_QuestData* q = quests.currentQuest;
    const bool affordable = q && Coins() >= q->coinRequirement;
    PressShown({affordable ? "acceptButton" : "closeQuestPanelButton"});
    return true;
  }
  if (gm.shopPanel && gm.shopPanel->gameObject().activeInHierarchy()) {
    finger_.Release();
    PressShown({"closeShopButton"});
    return true;
  }
  // The apprentice's offer is taken; an advert that did not finish is left.
  const bool offer = gm.shagerdActivePanel && gm.shagerdActivePanel->activeInHierarchy();
  const bool unfinished = gm.adsPanel_Incomplete && gm.adsPanel_Incomplete->activeInHierarchy();
  if (!offer && !unfinished) return false;
  finger_.Release();
  PressShown({offer ? "collectShagerdButton" : "closeAdsPanelButton"});
  return true;
}

// Coins come from going to work at the market once the story has sent the player there.
void Autoplay::Earn() {
  if (QuestIndex() <= kMarketQuest) return;
  if (PressShown({"goWork_UIBtn"})) return;
  if (const engine::GameObject* post = world_->Find("workPost"))
    WalkTo(post->transform().position());
}

engine::Vector3 Autoplay::QuestTarget() {
  const New_QuestManager& quests = *New_QuestManager::Instance;
  const engine::Vector3 place = quests.currentQuestTrigger
                                    ? quests.currentQuestTrigger->transform().position()
                                    : quests.currentQuest->questPos;
  const engine::Vector3 at = Avatar()->transform().position();
  if (leaving_) {
    if (GroundDistance(at, place) >= kStepOut - kPlaceReached) leaving_ = false;
    const engine::Vector3 away = at - place;
    const float length = GroundDistance(at, place);
    return length > 0.01f ? place + away * (kStepOut / length)
                          : place + engine::Vector3{kStepOut, 0, 0};
  }
  for (const engine::GameObject* trigger : world_->FindGameObjectsWithTag("DialogueTrigger"))
    return trigger->transform().position();
  if (QuestIndex() >= kRefillQuest && QuestIndex() <= kMarketQuest)
    if (const engine::GameObject* post = world_->Find("workPost"))
      return post->transform().position();
  // In the place with no button: the button shows again only on walking in anew.
  if (GroundDistance(at, place) < kPlaceReached &&
      quests.currentQuest->questActivateButton != QuestType::None &&
      world_->unscaledTime() - pressedAt_ > kSettleSeconds)
    leaving_ = true;
  return place;
}

void Autoplay::WalkTo(engine::Vector3 target) {
  const PlayerMovement& avatar = *Avatar();
  const engine::Vector3 at = avatar.transform().position();
  const double now = world_->unscaledTime();
  const engine::Scene* scene = &avatar.gameObject().scene();
  if (!grid_ || gridScene_ != scene || gridQuest_ != QuestIndex()) {
    grid_ = WalkGrid::Of(*scene);
    gridScene_ = scene;
    gridQuest_ = QuestIndex();
    path_.clear();
  }
  if (path_.empty() || GroundDistance(target, pathTarget_) > 0.5f) {
    path_ = grid_->Path(at, target);
    pathTarget_ = target;
  }
  while (path_.size() > 1 && GroundDistance(at, path_.front()) < kPointReached)
    path_.erase(path_.begin());
  if (path_.empty() || GroundDistance(at, path_.back()) < 0.3f) {
    finger_.Release();
    path_.clear();
    return;
  }
  const engine::Vector3 next = path_.front();
  const float left = GroundDistance(at, next);
  finger_.Push({next.x - at.x, next.z - at.z}, path_.size() == 1 && left < 2 ? 0.4f : 1.0f);
  if (GroundDistance(at, lastPosition_) > 0.3f) {
    lastPosition_ = at;
    movedAt_ = now;
  } else if (now - movedAt_ > kStuckSeconds) {
    grid_.reset();
    movedAt_ = now;
  }
}

}  // namespace autoplay
