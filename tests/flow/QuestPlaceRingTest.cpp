#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "characters/PlayerMovement.h"
#include "flow/GameManager.h"
#include "platform/sdl/PlaceRing.h"
#include "quests/New_QuestManager.h"
#include "support/Town.h"

namespace {

constexpr const char* kQuestButtons[] = {"EnterBtn", "BuyBtn", "Investigate_Btn", "Speak_Btn"};

bool AQuestButtonShows(Town& town) {
  for (const char* name : kQuestButtons)
    if (town.world.Find(name)) return true;
  return false;
}

class QuestPlaceRing : public testing::TestWithParam<int> {};

// The trigger and the drawing agree: wherever the avatar stands on the ring drawn round a
// quest's place (just inside its rim, all round), the quest's button shows.
TEST_P(QuestPlaceRing, AnywhereOnTheDrawnRingShowsTheButton) {
  const int index = GetParam();
  Town town;
  const New_QuestData& quest = town.content().quests[static_cast<size_t>(index)];
  if (quest.questActivateButton == QuestType::None || quest.isDialogueTrigger)
    GTEST_SKIP() << "no button: the quest is played another way";
  town.OpenTownAt(index);
  town.RunFor(0.2);
  const engine::GameObject* place = town.world.FindGameObjectsWithTag("QuestPlace").empty()
                                        ? nullptr
                                        : town.world.FindGameObjectsWithTag("QuestPlace").front();
  ASSERT_NE(place, nullptr);
  const float radius = engine::sdl::PlaceRingRadius(*place) * 0.95f;
  const engine::Vector3 centre = place->transform().position();
  // From quest 41 the lantern avatar walks in the ordinary one's place.
  const GameManager& gm = *GameManager::Instance;
  engine::Transform& avatar =
      (gm.player->gameObject().activeInHierarchy() ? gm.player : gm.player_Fanoos)->transform();
  for (int step = 0; step < 8; ++step) {
    const float a = std::numbers::pi_v<float> * static_cast<float>(step) / 4;
    avatar.SetPosition(centre + engine::Vector3{20, 0, 0});
    town.Step(3);
    avatar.SetPosition(centre + engine::Vector3{std::cos(a) * radius, 0, std::sin(a) * radius});
    town.Step(3);
    EXPECT_TRUE(AQuestButtonShows(town)) << "quest " << index << ", " << step * 45 << " degrees";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryQuest, QuestPlaceRing, testing::Range(1, 42),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Quest" + std::to_string(info.param);
                         });

}  // namespace
