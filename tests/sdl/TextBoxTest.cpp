#include <gtest/gtest.h>

#include <cmath>

#include "content/ContentLoader.h"
#include "content/TextBox.h"
#include "fastfood/Core.h"
#include "fastfood/Customers.h"
#include "fastfood/UI_MenuCategory.h"
#include "fastfood/UI_MenuItem.h"
#include "flow/GameSettings.h"
#include "flow/SceneNames.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/RtlText.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/TextFit.h"
#include "platform/sdl/TextPainter.h"
#include "support/Town.h"

namespace engine::sdl {
namespace {

std::string Words(int count, const std::string& word) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? " " : "") + word;
  return text;
}

// Text is set into its box: wrapped to its width, and lines past its height left out, so
// that no text (however long) draws outside its box or costs more than the box holds.
struct TextBox : testing::Test {
  SdlSession session{true};
  Log log;
  FontSet fonts{log};
  TextPainter painter{nullptr, fonts};
};

TEST_F(TextBox, AHugeLineIsSetWithinItsBox) {
  for (const bool rightToLeft : {true, false}) {
    const SurfacePtr picture = painter.Render(Words(100000, rightToLeft ? "سلام" : "hello"),
                                              {36, 868, TextAlignment::Right, rightToLeft, 240});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 868);
    EXPECT_LE(picture->h, 240);
    EXPECT_GT(picture->h, 3 * 36) << "the box's lines are used";
  }
}

TEST_F(TextBox, PlainTextWrapsAtSpaces) {
  const SurfacePtr one = painter.Render("hello", {36, 150, TextAlignment::Left, false});
  const SurfacePtr three =
      painter.Render("hello hello hello", {36, 150, TextAlignment::Left, false});
  ASSERT_TRUE(one && three);
  EXPECT_EQ(three->w, 150);
  EXPECT_GT(three->h, 2 * one->h);
}

TEST_F(TextBox, AWordWiderThanTheBoxIsCutAtItsEdge) {
  const SurfacePtr picture =
      painter.Render(std::string(2000, 'w'), {36, 400, TextAlignment::Left, false, 60});
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->w, 400);
  EXPECT_LE(picture->h, 60);
}

// What TextFit accepts is drawn whole in the dialogue box, and what it refuses is cut there.
TEST_F(TextBox, WhatFitsIsDrawnWholeAndWhatDoesNotIsCut) {
  const content::TextBox& box = content::kDialogueLineBox;
  TextFit fit(log);
  const TextStyle unbounded{static_cast<int>(box.fontSize), static_cast<int>(box.width) - 32,
                            TextAlignment::Right, true};
  TextStyle bounded = unbounded;
  bounded.boxHeight = static_cast<int>(box.height);
  for (const int words : {1, 10, 20, 30, 40}) {
    const std::string line = Words(words, "شمشم");
    const SurfacePtr whole = painter.Render(line, unbounded), shown = painter.Render(line, bounded);
    ASSERT_TRUE(whole && shown);
    EXPECT_EQ(fit.RightToLeftFits(line, box.width, box.height, box.fontSize), whole->h == shown->h)
        << words << " words";
  }
  EXPECT_TRUE(fit.RightToLeftFits(Words(10, "شمشم"), box.width, box.height, box.fontSize));
  EXPECT_FALSE(fit.RightToLeftFits(Words(40, "شمشم"), box.width, box.height, box.fontSize));
}

// Every quest's description shows whole in the purchase panel, verb and all, at every text
// size the player may choose.
TEST_F(TextBox, EveryQuestsDescriptionShowsWholeInThePurchasePanel) {
  const content::LoadedContent loaded = content::LoadContent(ContentDir());
  ASSERT_TRUE(loaded.ok());
  TextFit fit(log);
  for (const float scale : content::kTextScales) {
    const content::TextBox box = content::kQuestInfoBox.Scaled(scale);
    for (const New_QuestData& quest : loaded.content->quests)
      EXPECT_TRUE(fit.RightToLeftFits(quest.questInfoPanel, box.width, box.height, box.fontSize))
          << quest.questInfoPanel << " at " << scale;
  }
}

// Every menu item's name shows whole on its card and on the order board, at every text size
// the settings offer, as the shop lays them out: each page in turn and the board with each item.
TEST_F(TextBox, EveryMenuItemsNameShowsWholeAtEveryTextSize) {
  TextFit fit(log);
  const auto showsWhole = [&](const RtlText& text) {
    const GameObject& go = text.gameObject();
    const Rect box = go.GetComponent<RectTransform>()->screenRect();
    const float scale = std::abs(go.transform().localScale().y);
    return fit.RightToLeftFits(text.text, box.width, box.height, text.fontSize * scale,
                               text.minFontSize * scale);
  };
  for (int size = 0; size < GameSettings::kTextSizes; ++size) {
    SCOPED_TRACE(testing::Message() << "text size " << size);
    Town town;
    town.store.SetInt(GameSettings::kTextSizeKey, size);
    town.Open(scenes::kMarket);
    FastFood::Core& core = *FastFood::Core::Instance;
    FastFood::Customers& customers = *FastFood::Customers::Instance;
    int names = 0;
    for (int page = 0; page < static_cast<int>(core.Categories.size()); ++page) {
      core.OnClick(page);
      for (const auto& entry : core.Categories[page].Menu->m_items) {
        if (!entry->gameObject().activeSelf()) continue;
        ++names;
        EXPECT_TRUE(showsWhole(*entry->m_titleText)) << entry->m_titleText->text << " on its card";
        customers.m_boardNameText->SetText(entry->m_item->FarsiName);
        EXPECT_TRUE(showsWhole(*customers.m_boardNameText)) << entry->m_item->FarsiName;
      }
    }
    int items = 0;
    for (const FastFood::Category& c : town.content().menu) items += c.m_items.size();
    EXPECT_EQ(names, items) << "every item was looked at";
  }
}

}  // namespace
}  // namespace engine::sdl
