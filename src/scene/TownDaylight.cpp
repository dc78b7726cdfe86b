/*
 * Each frame copies the colours of the light matching the current quest to the camera beside it.
 */
#include "scene/TownDaylight.h"

#include "platform/Camera.h"
#include "quests/New_QuestManager.h"

void TownDaylight::Update() {
  auto* camera = GetComponent<engine::Camera>();
  const New_QuestManager* quests = New_QuestManager::Instance;
  if (!camera || !quests) return;
  const Light* now = nullptr;
  // The last match wins: with lights from 0, 5 and 9, quest 6 takes the second.
  for (const Light& light : lights)
    if (light.fromQuest <= quests->currentQuestIndex()) now = &light;
  if (!now) return;
  camera->backgroundColor = now->sky;
  camera->ambientLight = now->ambient;
}
