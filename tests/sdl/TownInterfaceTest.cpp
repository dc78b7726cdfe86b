#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "characters/PlayerMovement.h"
#include "economy/Gameplay_Capacity.h"
#include "economy/ShopPart.h"
#include "flow/GameManager.h"
#include "flow/GameSettings.h"
#include "flow/SceneNames.h"
#include "notes/Journal.h"
#include "notes/NotesManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/RtlText.h"
#include "platform/Transform.h"
#include "platform/sdl/DrawnFrame.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenView.h"
#include "platform/sdl/PointerRouter.h"
#include "platform/sdl/ScreenSpace.h"
#include "platform/sdl/TextFit.h"
#include "quests/New_QuestManager.h"
#include "quests/New_QuestPanel.h"
#include "support/Town.h"

namespace engine::sdl {
namespace {

// A frame's pixels as 0xAARRGGBB, kept apart from the view that painted them.
struct Pixels {
  explicit Pixels(const SDL_Surface& s) : width(s.w) {
    for (int y = 0; y < s.h; ++y) {
      const auto* row =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
      values.insert(values.end(), row, row + s.w);
    }
  }
  Uint32 At(int x, int y) const { return values[static_cast<size_t>(y * width + x)]; }
  int width;
  std::vector<Uint32> values;
};

// An element's rectangle on the picture (y down).
SDL_Rect Region(const GameObject& element) {
  const Rect r = element.GetComponent<RectTransform>()->screenRect();
  return {static_cast<int>(r.x), static_cast<int>(kReferenceHeight - r.y - r.height),
          static_cast<int>(r.width), static_cast<int>(r.height)};
}

double Brightness(Uint32 argb) {
  return (0.299 * ((argb >> 16) & 0xff) + 0.587 * ((argb >> 8) & 0xff) + 0.114 * (argb & 0xff)) /
         255;
}

// Pixels that differ in some channel by more than `levels`.
int Differing(const Pixels& a, const Pixels& b, const SDL_Rect& r, int levels = 0) {
  const auto apart = [levels](Uint32 p, Uint32 q) {
    for (int shift = 0; shift < 32; shift += 8)
      if (std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff)) >
          levels)
        return true;
    return false;
  };
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) n += apart(a.At(x, y), b.At(x, y));
  return n;
}

class TownInterface : public testing::Test {
 protected:
  void Open(int questIndex, int textSize = 0) {
    ASSERT_TRUE(session.ok()) << session.error();
    town.store.SetInt(GameSettings::kTextSizeKey, textSize);
    town.OpenTownAt(questIndex);
    town.RunFor(1);
    view = std::make_unique<OffscreenView>(town.world);
    ASSERT_TRUE(view->ok()) << SDL_GetError();
  }
  Pixels Capture() { return Pixels(view->Capture()); }

  SdlSession session{true};
  Town town;
  std::unique_ptr<OffscreenView> view;
};

// The white quest title stands on a dark backing wherever its letters may fall (it is set
// from the right), whatever sky, cloud or peak lies behind it.
TEST_F(TownInterface, TheQuestTitleReadsOnADarkBacking) {
  Open(5);
  RtlText& title = *New_QuestManager::Instance->currentQuestText;
  ASSERT_FALSE(title.text.empty());
  title.text.clear();
  const Pixels frame = Capture();
  const SDL_Rect r = Region(title.gameObject());
  double brightest = 0;
  // Inside the text's margins, where letters are drawn.
  for (int y = r.y + 10; y < r.y + r.h - 10; ++y)
    for (int x = r.x + r.w / 4; x < r.x + r.w - 24; ++x)
      brightest = std::max(brightest, Brightness(frame.At(x, y)));
  EXPECT_LT(brightest, 0.4);
}

// A hint sits under the panels: an open panel hides it, and the hint still shows above the
// panel, where it can be read.
TEST_F(TownInterface, AHintSitsUnderAnOpenPanelAndShowsAboveIt) {
  Open(1);
  GameManager& gm = *GameManager::Instance;
  New_QuestPanel& panel = *New_QuestManager::Instance->questPanel;
  panel.InitializeQuestPanel();
  gm.buyTutorial->SetActive(true);
  const Pixels with = Capture();
  gm.buyTutorial->SetActive(false);
  const Pixels without = Capture();
  const SDL_Rect under = Region(panel.gameObject());
  const SDL_Rect hint = Region(*gm.buyTutorial);
  EXPECT_EQ(Differing(with, without, under), 0) << "the hint is drawn over the panel";
  EXPECT_GT(Differing(with, without, hint), hint.w * hint.h / 2) << "the hint does not show";
}

// The panels a player reads, each opened as the game opens it, with the longest text it may
// show. The apprentice and the shop's buttons show from quest 5 on.
enum class Reading { Quest, Shop, Note, Journal, Apprentice, UnfinishedAdvert, WorkPlace };

GameObject& OpenPanel(Town& town, Reading which) {
  GameManager& gm = *GameManager::Instance;
  const auto longest = [](const std::vector<std::string>& texts) {
    return *std::max_element(texts.begin(), texts.end(),
                             [](const auto& a, const auto& b) { return a.size() < b.size(); });
  };
  std::vector<std::string> infos;
  for (const New_QuestData& quest : town.content().quests) infos.push_back(quest.questInfoPanel);
  NotesManager& notes = *NotesManager::Instance;
  GameObject* panel = nullptr;
  switch (which) {
    case Reading::Quest: {
      New_QuestPanel& quest = *New_QuestManager::Instance->questPanel;
      quest.InitializeQuestPanel();
      quest.questInfoText->SetText(longest(infos));
      panel = &quest.gameObject();
      break;
    }
    case Reading::Shop:
      gm.shopPanel->OpenShopPanel();
      panel = &gm.shopPanel->gameObject();
      break;
    case Reading::Note:
      notes.notePanel->SetActive(true);
      notes.noteTextUI->SetText(longest(notes.noteTexts));
      panel = notes.notePanel.get();
      break;
    case Reading::Journal: {
      notes.currentNoteIndex = static_cast<int32_t>(notes.noteTexts.size());
      Journal& journal = *town.world.FindObjectOfType<Journal>();
      journal.OpenJournal();
      journal.journalText->SetText(longest(notes.noteTexts));
      panel = journal.journalPanel.get();
      break;
    }
    case Reading::Apprentice:
      gm.shagerdActivePanel->SetActive(true);
      panel = gm.shagerdActivePanel.get();
      break;
    case Reading::UnfinishedAdvert:
      gm.adsPanel_Incomplete->SetActive(true);
      panel = gm.adsPanel_Incomplete.get();
      break;
    case Reading::WorkPlace:
      gm.goWork_UIBtn->SetActive(true);
      panel = &town.world.FindObjectOfType<Gameplay_Capacity>(true)->gameObject();
      panel->SetActive(true);
      break;
  }
  town.Step();
  return *panel;
}

void ForEachElement(GameObject& root, const std::function<void(GameObject&)>& f) {
  f(root);
  for (Transform* child : root.transform().children())
    if (child->gameObject().activeSelf()) ForEachElement(child->gameObject(), f);
}

constexpr Reading kReadings[] = {Reading::Quest,   Reading::Shop,       Reading::Note,
                                 Reading::Journal, Reading::Apprentice, Reading::UnfinishedAdvert};

// At every text size each panel grows by its factor about its own centre, stays whole on the
// reference screen (a wider screen keeps the reference in its middle, so it is on that one
// too), and every text in it shows whole in its box.
TEST(ReadingPanels, GrowWithTheTextSizeOnScreenWithTheirTextsWhole) {
  SdlSession session{true};
  ASSERT_TRUE(session.ok()) << session.error();
  Log log;
  TextFit fit(log);
  std::vector<Reading> panels(std::begin(kReadings), std::end(kReadings));
  panels.push_back(Reading::WorkPlace);  // not a panel over the town, yet read there
  for (int size = 0; size < GameSettings::kTextSizes; ++size)
    for (const Reading which : panels) {
      const auto what = testing::Message()
                        << "panel " << static_cast<int>(which) << " at size " << size;
      Town town;
      town.store.SetInt(GameSettings::kTextSizeKey, size);
      town.OpenTownAt(5);
      town.RunFor(1);
      GameObject& panel = OpenPanel(town, which);
      const RectTransform& rect = *panel.GetComponent<RectTransform>();
      const Rect r = rect.screenRect();
      EXPECT_NEAR(r.width, rect.sizeDelta.x * GameSettings::TextScale(size), 0.5f) << what;
      EXPECT_NEAR(r.x + r.width / 2, rect.screenAnchor().x, 0.5f) << what;
      ForEachElement(panel, [&](GameObject& element) {
        const Rect e = element.GetComponent<RectTransform>()->screenRect();
        EXPECT_TRUE(e.x >= 0 && e.y >= 0 && e.x + e.width <= kReferenceWidth &&
                    e.y + e.height <= kReferenceHeight)
            << what << ": " << element.name << " leaves the screen";
        const RtlText* text = element.GetComponent<RtlText>();
        if (!text || text->text.empty()) return;
        EXPECT_TRUE(fit.RightToLeftFits(text->text, e.width, e.height,
                                        text->fontSize * element.transform().localScale().y))
            << what << ": " << element.name << " is cut";
      });
    }
}

// An open panel is drawn over the HUD's buttons, whichever was made first, and a press on
// one of them where the panel covers it (or anywhere off the panel's own controls) reaches
// nothing beneath.
TEST_F(TownInterface, AnOpenPanelHidesTheHudButtonsItCoversAndTakesTheirPresses) {
  Open(5, GameSettings::kTextSizes - 1);
  GameManager& gm = *GameManager::Instance;
  ASSERT_TRUE(gm.goShop_Btn->activeInHierarchy());
  for (const Reading which : kReadings) {
    const auto what = testing::Message() << "panel " << static_cast<int>(which);
    GameObject& panel = OpenPanel(town, which);
    // Inside the frame: the picture's edge is clear, and its face lets a glimmer through.
    SDL_Rect area = Region(panel);
    area = {area.x + 16, area.y + 16, area.w - 32, area.h - 32};
    const Pixels with = Capture();
    gm.goShop_Btn->SetActive(false);
    const Pixels without = Capture();
    gm.goShop_Btn->SetActive(true);
    SDL_Rect covered;
    const SDL_Rect button = Region(*gm.goShop_Btn);
    if (SDL_IntersectRect(&area, &button, &covered)) {
      EXPECT_EQ(Differing(with, without, covered, 8), 0)
          << what << ": the shop button shows over it";
    }
    int presses = 0;
    const int subscription =
        gm.goShop_Btn->GetComponent<Button>()->onClick.Subscribe([&] { ++presses; });
    PointerRouter router{town.world};
    const Rect r = gm.goShop_Btn->GetComponent<RectTransform>()->screenRect();
    router.Down({r.x + 8, r.y + r.height / 2});
    town.Step();
    router.Up({r.x + 8, r.y + r.height / 2});
    town.Step();
    gm.goShop_Btn->GetComponent<Button>()->onClick.Unsubscribe(subscription);
    EXPECT_EQ(presses, 0) << what << ": a press beside it reached the shop button";
    panel.SetActive(false);
    town.Step();
  }
}

// The shop's open page has a tab that looks unlike the other one, whichever page is open.
TEST_F(TownInterface, TheShopsOpenPageHasATabUnlikeTheOther) {
  Open(5);
  ShopPart& shop = *GameManager::Instance->shopPanel;
  const auto average = [](const Pixels& p, const SDL_Rect& r) {
    double sum[3] = {0, 0, 0};
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x)
        for (int c = 0; c < 3; ++c) sum[c] += (p.At(x, y) >> (16 - 8 * c)) & 0xff;
    const double n = r.w * r.h;
    return std::array<double, 3>{sum[0] / n, sum[1] / n, sum[2] / n};
  };
  const auto apart = [&](const Pixels& p) {
    const auto a = average(p, Region(shop.coinsTab->gameObject()));
    const auto b = average(p, Region(shop.shagerdTab->gameObject()));
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
  };
  GameManager::Instance->goShop_Btn->GetComponent<Button>()->Press();
  town.Step();
  const Pixels coins = Capture();
  EXPECT_GT(apart(coins), 60) << "the earning page's tab looks like the other";
  ASSERT_TRUE(shop.shagerdTab->gameObject().GetComponent<Button>()->Press());
  town.Step();
  const Pixels apprentice = Capture();
  EXPECT_GT(apart(apprentice), 60) << "the apprentice page's tab looks like the other";
  EXPECT_GT(Differing(coins, apprentice, Region(shop.coinsTab->gameObject())), 0)
      << "the earning page's tab does not change when the other page opens";
}

// The work place's arrow lies by the avatar's feet, never over them, whichever way it points:
// a player tells whether he stands on a ring by where his feet are drawn.
TEST_F(TownInterface, TheWorkArrowLeavesTheFeetInSight) {
  Open(3);  // played at the post: the arrow leads there
  GameObject* post = town.world.Find("workPost");
  ASSERT_NE(post, nullptr);
  Transform& avatar = GameManager::Instance->player->transform();
  for (const Vector3 off : {Vector3{5, 0, 0}, Vector3{-5, 0, 0}, Vector3{0, 0, -6},
                            Vector3{4, 0, -4}, Vector3{-4, 0, -4}}) {
    avatar.SetPosition(post->transform().position() + off);
    town.RunFor(1.5);
    DrawnFrame record;
    view->Look(record);
    const DrawnThing *feet = nullptr, *arrow = nullptr;
    for (const DrawnThing& thing : record.things()) {
      if (thing.picture == "characters/rahim") feet = &thing;
      if (thing.picture == "economy/work_arrow") arrow = &thing;
    }
    ASSERT_TRUE(feet && arrow) << "at (" << off.x << ", " << off.z << ") from the post";
    EXPECT_FALSE(arrow->box.Contains(feet->at)) << "at (" << off.x << ", " << off.z << ")";
  }
}

}  // namespace
}  // namespace engine::sdl
