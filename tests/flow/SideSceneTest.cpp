/*
 * Opens the yard scenes on top of the running town and checks what the town hides for them. Each
 * test calls a load method on GameManager, steps a few frames for the additive load, and then
 * looks at both scenes, which are in the world together.
 */
#include <gtest/gtest.h>

#include "characters/YardSceneCharacterDisabler.h"
#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "platform/Camera.h"
#include "quests/New_QuestManager.h"
#include "scene/InitialCameraSetup.h"
#include "support/Town.h"

namespace {

TEST(SideScene, YardOpensOnTopHidesTheListedCastAndTheTownCamera) {
  Town town;
  town.OpenTownAt(11);
  town.Step();
  // Works on a copy, so the hidden list can change without touching the shared content. `quest`
  // must outlive every step that reads currentQuest.
  New_QuestData quest = *New_QuestManager::Instance->currentQuest;
  // The cast has two members: index 1 hides the second, and 7 lies past the end and must be
  // ignored.
  quest.yard_DisabledCharacterIndex = std::vector<int32_t>{1, 7};
  New_QuestManager::Instance->currentQuest = &quest;

  GameManager& gm = *GameManager::Instance;
  gm.Load_YardScene();
  town.Step();
  engine::GameObject& townCamera = gm.initialCameraSetup->initialCamera->gameObject();
  // The town camera stays on for the first frame, before the yard is there to replace it.
  EXPECT_TRUE(townCamera.activeSelf());
  town.Step(2);
  ASSERT_NE(town.world.FindScene(scenes::kHomeYard), nullptr);
  EXPECT_NE(town.world.FindScene(scenes::kGameplay), nullptr);
  ASSERT_NE(YardSceneCharacterDisabler::Instance, nullptr);
  const auto& cast = YardSceneCharacterDisabler::Instance->sceneCharacters;
  ASSERT_EQ(cast.size(), 2u);
  EXPECT_TRUE(cast[0]->activeSelf());
  EXPECT_FALSE(cast[1]->activeSelf());
  EXPECT_FALSE(townCamera.activeSelf());
  EXPECT_EQ(town.world.activeCamera()->gameObject().scene().name(), scenes::kHomeYard);
}

TEST(SideScene, HauntedYardHidesTheBlackPage) {
  Town town;
  town.OpenTownAt(5);
  town.Step();
  GameManager& gm = *GameManager::Instance;
  gm.blackPage->SetActive(true);
  gm.Load_AAlHomeScene();
  town.Step(3);
  EXPECT_NE(town.world.FindScene(scenes::kYardAal), nullptr);
  EXPECT_FALSE(gm.blackPage->activeSelf());
}

}  // namespace
