#include "quests/GameplayArrowController.h"

#include "economy/CoinManager.h"
#include "economy/GameplayManager.h"
#include "flow/GameManager.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "quests/ArrowTurn.h"
#include "quests/New_QuestManager.h"
#include "quests/TutorialLabel.h"

namespace {

// Ahead of the feet along its heading, not on them: a player tells whether he stands on a
// ring by his feet, and an arrow over them hides where they are.
constexpr float kLead = 1.5f;
constexpr float kHeight = 0.2f;
// The quests played at the work place: the refill that ends quest 2, the three orders of
// quest 3, and the way to the market through the post at quest 4.
constexpr int32_t kFirstWorkQuest = 2;
constexpr int32_t kLastWorkQuest = 4;

engine::Ref<engine::Transform> CurrentWorkPlace() {
  return GameplayManager::Instance ? GameplayManager::Instance->ArrowTarget()
                                   : engine::Ref<engine::Transform>();
}

bool AtThePost() {
  const GameManager* town = GameManager::Instance;
  return town && town->goWork_UIBtn && town->goWork_UIBtn->activeSelf();
}

}  // namespace

bool GameplayArrowController::Matters() const {
  const GameplayManager* work = GameplayManager::Instance;
  if (!work) return false;
  if (work->OrderHeld()) return true;
  const New_QuestManager* quests = New_QuestManager::Instance;
  if (AtThePost() || !quests || !quests->currentQuest) return false;
  const int32_t index = quests->currentQuestIndex();
  if (index >= kFirstWorkQuest && index <= kLastWorkQuest) return true;
  return CoinManager::Instance &&
         CoinManager::Instance->Coins() < quests->currentQuest->coinRequirement;
}

void GameplayArrowController::Start() {
  targetPoint = CurrentWorkPlace();
  fixedX = transform().eulerAngles().x;
}

void GameplayArrowController::Update() {
  targetPoint = CurrentWorkPlace();
  const bool shown = Matters() && player && targetPoint;
  if (picture && picture->enabled() != shown) picture->SetEnabled(shown);
  if (!shown) return;
  Explain();
  TurnArrowToward(transform(), *player, *targetPoint, rotationSpeed, world().deltaTime(), fixedX);
  const engine::Vector3 heading =
      engine::Quaternion::Euler({0, transform().eulerAngles().y, 0}) * engine::Vector3::Forward();
  transform().SetPosition(player->position() + heading * kLead + engine::Vector3{0, kHeight, 0});
}

// One hint at a time: one that says what to do now goes first, and this one waits its turn.
void GameplayArrowController::Explain() {
  engine::Store& store = world().store();
  if (!hint || store.GetInt(kExplainedKey, 0) != 0 || world().FindObjectOfType<TutorialLabel>())
    return;
  hint->SetActive(true);
  store.SetInt(kExplainedKey, 1);
}
