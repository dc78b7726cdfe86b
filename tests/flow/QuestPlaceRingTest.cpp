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
constexpr int kWorkQuest = 3;

bool AQuestButtonShows(Town& town) {
  for (const char* name : kQuestButtons)
    if (town.world.Find(name)) return true;
  return false;
}

bool WorkButtonShows() {
  const GameManager* gm = GameManager::Instance;
  return gm && gm->goWork_UIBtn && gm->goWork_UIBtn->activeInHierarchy();
}

// From quest 41 the lantern avatar walks in the ordinary one's place.
engine::Transform& Avatar() {
  const GameManager& gm = *GameManager::Instance;
  return (gm.player->gameObject().activeInHierarchy() ? gm.player : gm.player_Fanoos)->transform();
}

engine::Vector3 OnRim(engine::Vector3 centre, float radius, float radians) {
  return centre + engine::Vector3{std::cos(radians) * radius, 0, std::sin(radians) * radius};
}

// Wherever the avatar is set down just inside the drawn ring (all round), `shows` holds; and a
// step in front of the near rim too, where the avatar's figure, taller on the screen than the
// ring is deep, already covers the ring (step 8).
template <typename Shows>
void ExpectShownAllRound(Town& town, const engine::GameObject& place, Shows shows) {
  const float radius = engine::sdl::PlaceRingRadius(place) * 0.95f;
  const engine::Vector3 centre = place.transform().position();
  for (int step = 0; step <= 8; ++step) {
    Avatar().SetPosition(centre + engine::Vector3{20, 0, 0});
    town.Step(3);
    Avatar().SetPosition(step < 8 ? OnRim(centre, radius, std::numbers::pi_v<float> * step / 4)
                                  : centre - engine::Vector3{0, 0, radius + 0.8f});
    town.Step(3);
    EXPECT_TRUE(shows()) << (step < 8 ? std::to_string(step * 45) + " degrees" : "in front");
  }
}

// Quests whose place is played by pressing a button there.
std::vector<int> QuestsWithAButton() {
  const content::LoadedContent loaded = content::LoadContent(ContentDir());
  std::vector<int> indices;
  for (int i = 1; loaded.ok() && i < 42; ++i) {
    const New_QuestData& quest = loaded.content->quests[static_cast<size_t>(i)];
    if (quest.questActivateButton != QuestType::None && !quest.isDialogueTrigger)
      indices.push_back(i);
  }
  return indices;
}

class QuestPlaceRing : public testing::TestWithParam<int> {};

// The trigger and the drawing agree: wherever the avatar stands on the ring drawn round a
// quest's place, the quest's button shows.
TEST_P(QuestPlaceRing, AnywhereOnTheDrawnRingShowsTheButton) {
  const int index = GetParam();
  Town town;
  town.OpenTownAt(index);
  town.RunFor(0.2);
  const auto places = town.world.FindGameObjectsWithTag("QuestPlace");
  ASSERT_FALSE(places.empty());
  ExpectShownAllRound(town, *places.front(), [&] { return AQuestButtonShows(town); });
}

INSTANTIATE_TEST_SUITE_P(EveryQuestWithAButton, QuestPlaceRing,
                         testing::ValuesIn(QuestsWithAButton()),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Quest" + std::to_string(info.param);
                         });

// The work place's post, as a player meets it first: «سر کار» shows wherever the avatar
// stands on the turquoise ring, and stays while he walks across it under the joystick.
class WorkPostRing : public testing::Test {
 protected:
  void SetUp() override {
    town.OpenTownAt(kWorkQuest);
    town.RunFor(0.2);
    post = town.world.Find("workPost");
    ASSERT_NE(post, nullptr);
    radius = engine::sdl::PlaceRingRadius(*post) * 0.95f;
  }

  engine::Vector3 centre() const { return post->transform().position(); }

  Town town;
  engine::GameObject* post = nullptr;
  float radius = 0;
};

TEST_F(WorkPostRing, AnywhereOnTheDrawnRingShowsTheButton) {
  ExpectShownAllRound(town, *post, WorkButtonShows);
}

TEST_F(WorkPostRing, TheButtonStaysWhileWalkingAcrossTheRing) {
  constexpr engine::Vector2 kStickBase{480, 400};
  engine::Input& input = town.world.input();
  for (int side = 0; side < 4; ++side) {
    const float from = std::numbers::pi_v<float> * side / 2;
    Avatar().SetPosition(OnRim(centre(), radius, from));
    town.Step(3);
    ASSERT_TRUE(WorkButtonShows()) << "setting out at " << side * 90 << " degrees";
    // The joystick's x and y push along the town's x and z.
    const engine::Vector2 across{-std::cos(from), -std::sin(from)};
    input.PointerDown(kStickBase);
    for (int frame = 0; frame < 120; ++frame) {
      input.PointerMove(kStickBase + across * 120);
      town.Step();
      const engine::Vector3 at = Avatar().position();
      const float off = engine::Vector2{at.x - centre().x, at.z - centre().z}.Magnitude();
      if (off > radius) break;
      EXPECT_TRUE(WorkButtonShows())
          << "crossing from " << side * 90 << " degrees, at (" << at.x << ", " << at.z << ")";
    }
    input.PointerUp(input.pointerPosition());
    town.Step();
  }
}

// The quests played at the post (its orders at quest 3, the way to the market at quest 4)
// have their ring and the arrow over the avatar on the post: leading elsewhere, they would take
// a player to a ring where nothing happens.
TEST(QuestsPlayedAtThePost, TheirRingAndCompassLeadToThePost) {
  for (const int index : {kWorkQuest, kWorkQuest + 1}) {
    Town town;
    town.OpenTownAt(index);
    town.RunFor(0.2);
    const auto places = town.world.FindGameObjectsWithTag("QuestPlace");
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.front()->transform().position(),
              town.world.Find("workPost")->transform().position())
        << "quest " << index;
  }
}

}  // namespace
