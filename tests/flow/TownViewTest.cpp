#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "characters/PlayerMovement.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "platform/Image.h"
#include "platform/Portrait.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/RtlText.h"
#include "quests/New_QuestManager.h"
#include "quests/New_QuestPanel.h"
#include "support/Town.h"

namespace {

float ShopAlpha(Town& town) {
  return town.world.Find("shop")->GetComponent<engine::Renderer>()->color.a;
}

// The shop stands between the camera and an avatar just behind it.
TEST(TownView, BuildingBetweenCameraAndAvatarFadesAndComesBack) {
  Town town;
  town.OpenTownAt(5);
  town.Step();
  engine::Transform& avatar = GameManager::Instance->player->transform();
  avatar.SetPosition({100, 0, 25});
  // Two seconds leave time for a gradual fade; only some transparency is asked for, not a given
  // amount.
  town.RunFor(2);
  EXPECT_LT(ShopAlpha(town), 1.0f);
  avatar.SetPosition({140, 0, 5});
  town.RunFor(2);
  // Compared exactly: the shop must return to full opacity, not merely come close.
  EXPECT_EQ(ShopAlpha(town), 1.0f);
}

}  // namespace

namespace {

// The quest place's layout entry is a template: only the current quest's copy is in the town.
TEST(TownView, OneQuestPlaceStandsInTheTown) {
  Town town;
  town.OpenTownAt(1);
  town.Step();
  int places = 0;
  // Counts only places active in the hierarchy, so a tagged object that is switched off does not
  // add to the total.
  for (const engine::GameObject* go : town.world.FindGameObjectsWithTag("QuestPlace"))
    places += go->activeInHierarchy();
  EXPECT_EQ(places, 1);
}

}  // namespace

namespace {

// Every speaker's figure stands wholly on the screen, on either side of the dialogue box.
TEST(TownView, EverySpeakersPortraitStandsOnTheScreen) {
  Town town;
  town.OpenTownAt(5);
  town.Step();
  Vorra_DialogueManager& manager = *Vorra_DialogueManager::Instance;
  const auto* figure = manager.skeletonGraphic->GetComponent<engine::RectTransform>();
  // Walks the enumeration by number, so it relies on values without gaps and on Rajab_Fanoos being
  // the last; a speaker added after it would go untested.
  for (int c = 0; c <= static_cast<int>(Character::Rajab_Fanoos); ++c)
    for (const Direction side : {Direction::Left, Direction::Right}) {
      manager.DisplayCharacter(static_cast<Character>(c), side);
      // Read after each DisplayCharacter call, since the rectangle depends on the speaker and side
      // just shown.
      const engine::Rect r = figure->screenRect();
      SCOPED_TRACE(testing::Message() << "speaker " << c << " side " << static_cast<int>(side));
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.y + r.height, 1080);
      EXPECT_GE(r.x, 0);
      EXPECT_LE(r.x + r.width, 1920);
    }
}

// Each price in the quest panel stands beside a caption that says which price it is.
TEST(TownView, TheQuestPanelsPricesAreCaptioned) {
  Town town;
  town.OpenTownAt(1);
  town.Step();
  New_QuestPanel& panel = *New_QuestManager::Instance->questPanel;
  panel.InitializeQuestPanel();
  town.Step();
  std::vector<const engine::RtlText*> captions;
  // Gathers every non-empty text of the panel except the two prices and the quest's description,
  // which leaves the possible captions.
  for (const auto* text : panel.gameObject().GetComponentsInChildren<engine::RtlText>())
    if (text != panel.coinRequirementText.get() && text != panel.coinRequirementText_Ads.get() &&
        text != panel.questInfoText.get() && !text->text.empty())
      captions.push_back(text);
  std::vector<std::string> said;
  for (const engine::RtlText* price :
       {panel.coinRequirementText.get(), panel.coinRequirementText_Ads.get()}) {
    const engine::Rect at = price->GetComponent<engine::RectTransform>()->screenRect();
    const auto beside = std::find_if(captions.begin(), captions.end(), [&](const auto* c) {
      const engine::Rect r = c->template GetComponent<engine::RectTransform>()->screenRect();
      // Beside means centred on the same height to within a pixel and not overlapping sideways.
      // For a price from x 800 to 900, a caption must end by 800 or start at 900 or later.
      return std::abs((r.y + r.height / 2) - (at.y + at.height / 2)) < 1 &&
             (r.x >= at.x + at.width || r.x + r.width <= at.x);
    });
    ASSERT_NE(beside, captions.end()) << price->gameObject().name << " has no caption";
    said.push_back((*beside)->text);
  }
  // Different words are required, or two identical captions would leave the prices
  // indistinguishable.
  EXPECT_NE(said[0], said[1]);
}

}  // namespace

namespace {

// Every line of the story names its speaker on a plate on the speaker's side of the box, the
// lantern scenes' speakers by their own names; the plate goes with the box.
TEST(TownView, EveryLineNamesItsSpeakerOnTheSpeakersSide) {
  const std::map<Character, std::string> names = {{Character::Rahim, "رحیم"},
                                                  {Character::Rahmat, "بابا رحمت"},
                                                  {Character::Rajab, "رجب"},
                                                  {Character::Mash_Ramezoon, "مش رمضون"},
                                                  {Character::HassanKhole, "حسن کله"},
                                                  {Character::KhaleHanna, "خاله حنا"},
                                                  {Character::Maryam, "مریم"},
                                                  {Character::Reza, "رضا"},
                                                  {Character::Mozaffar, "آقا مظفر"},
                                                  {Character::Hashem, "اوستا هاشم"},
                                                  {Character::Mash_Ghorboon, "مش قربون"},
                                                  {Character::Saeed, "سعید"},
                                                  {Character::Felafeli, "فلافلی"},
                                                  {Character::Rahim_Fanoos, "رحیم"},
                                                  {Character::Rajab_Fanoos, "رجب"}};
  Town town;
  town.OpenTownAt(5);
  town.Step();
  Vorra_DialogueManager& manager = *Vorra_DialogueManager::Instance;
  ASSERT_TRUE(manager.namePlate && manager.speakerName);
  const float middle = 960;
  std::set<Character> heard;
  for (const auto& [id, dialogue] : town.content().dialogues) {
    manager.StartDialogue({&dialogue}, nullptr);
    for (const DialogueDetails& line : dialogue.dialogueDetails) {
      SCOPED_TRACE(testing::Message() << id << ": " << line.dialogueText);
      ASSERT_TRUE(manager.namePlate->gameObject().activeInHierarchy());
      EXPECT_EQ(manager.speakerName->text, names.at(line.character));
      const engine::Rect plate = manager.namePlate->screenRect();
      EXPECT_EQ(plate.x + plate.width / 2 > middle, line.direction == Direction::Right);
      EXPECT_GE(plate.x, 0);
      EXPECT_LE(plate.x + plate.width, 1920);
      heard.insert(line.character);
      manager.DisplayNextDialogue();
    }
    EXPECT_FALSE(manager.namePlate->gameObject().activeInHierarchy());
  }
  EXPECT_TRUE(heard.count(Character::Rahim_Fanoos)) << "no lantern scene was tried";
}

}  // namespace

namespace {

// Every purchase shows its own picture in the quest panel, never the stand-in of a quest that
// names none.
TEST(TownView, EachPurchaseHasAnIconOfItsOwn) {
  Town town;
  std::map<std::string, int> owner;
  for (size_t i = 0; i < town.content().quests.size(); ++i) {
    const New_QuestData& quest = town.content().quests[i];
    if (quest.coinRequirement <= 0) continue;
    SCOPED_TRACE(testing::Message() << "quest " << i);
    EXPECT_NE(quest.questSprite, "quests/default");
    const auto [at, added] = owner.emplace(quest.questSprite, static_cast<int>(i));
    EXPECT_TRUE(added) << "shared with quest " << at->second;
  }
  EXPECT_GE(owner.size(), 10u);
}

}  // namespace

namespace {

// One interface style: every box of the town's and the menu's interface, short of the
// screen-wide covers, is one of the style's pictures, never a flat coloured rectangle.
TEST(TownView, NoPanelIsAFlatBox) {
  for (const std::string_view scene : {scenes::kGameplay, scenes::kMenu}) {
    Town town;
    town.store.SetInt("currentQuestIndex", 5);
    town.Open(scene);
    town.Step();
    for (const engine::Image* image : town.world.FindObjectsOfType<engine::Image>(true)) {
      const auto* rect = image->GetComponent<engine::RectTransform>();
      if (!rect) continue;
      const engine::Vector2 size = rect->sizeDelta;
      const bool box = size.x >= 300 && size.y >= 100;
      const bool cover = size.x >= 1920 && size.y >= 1080;
      if (!box || cover) continue;
      EXPECT_FALSE(image->sprite.empty()) << scene << ": " << image->gameObject().name;
    }
  }
}

}  // namespace
