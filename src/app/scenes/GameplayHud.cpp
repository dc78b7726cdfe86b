#include <vector>

#include "app/scenes/GameplayTown.h"
#include "app/scenes/Widgets.h"
#include "content/TextBox.h"
#include "flow/TextZoom.h"
#include "platform/Animator.h"
#include "platform/FloatingJoystick.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/RtlText.h"
#include "quests/HintAtPlace.h"
#include "quests/New_QuestPanel.h"
#include "quests/TutorialLabel.h"

namespace {

constexpr engine::Color kGold{0.91f, 0.76f, 0.35f, 1};

void BuildQuestButtons(const SceneParts& parts, GameplayTown& town, engine::Transform* hud) {
  // The order fixes the indices in town.questButtons, from EnterBtn at 0 to Speak_Btn at 3, and
  // the loop's 4 must match the list. All four share one place and start hidden.
  const char* names[] = {"EnterBtn", "BuyBtn", "Investigate_Btn", "Speak_Btn"};
  for (int i = 0; i < 4; ++i) {
    engine::Button& button = LabelledButton(parts, names[i], {300, 120}, {1650, 260}, hud);
    button.gameObject().SetActive(false);
    town.questButtons[i] = &button;
  }
}

// Hints say what to do next. They are made before every panel, so that a panel opened over
// one hides it (the interface is drawn in creation order). Once the avatar stands in a quest's
// ring, the compass hint names the button to press there.
void BuildHints(const SceneParts& parts, GameplayTown& town, engine::Transform* hud) {
  const char* names[] = {"qotbTutorial", "workTutorial", "buyTutorial", "workArrowTutorial"};
  for (int i = 0; i < 4; ++i) {
    // Above the panels' tops and below the quest title.
    engine::GameObject& hint =
        Panel(parts, names[i], {1000, 84}, {960, 930}, engine::Color::White(), hud);
    hint.GetComponent<engine::Image>()->sprite = "ui/hint";
    engine::RtlText& label = hint.AddComponent<engine::RtlText>();
    label.SetText(parts.Label(names[i]));
    label.fontSize = 34;
    label.color = {0.09f, 0.13f, 0.24f, 1};  // indigo ink on the cream paper
    label.alignment = engine::TextAlignment::Center;
    hint.AddComponent<TutorialLabel>();
    HintAtPlace& place = hint.AddComponent<HintAtPlace>();
    place.away = label.text;
    place.here = parts.Label(std::string(names[i]) + "_here");
    place.label = &label;
    // Larger text grows the hint down from its top, clear of the quest title.
    TextZoom& zoom = hint.AddComponent<TextZoom>();
    zoom.origin = {960, 972};
    zoom.parts = {&hint};
    hint.SetActive(false);
    town.hints[i] = &hint;
  }
  std::vector<engine::Ref<engine::Button>> buttons(std::begin(town.questButtons),
                                                   std::end(town.questButtons));
  town.hints[0]->GetComponent<HintAtPlace>()->pressNow = [buttons] {
    for (const engine::Ref<engine::Button>& button : buttons)
      if (button && button->gameObject().activeInHierarchy()) return &button->gameObject();
    return static_cast<engine::GameObject*>(nullptr);
  };
}

// The purchase panel in the interface's one style: the quest's icon and its description (in
// a box for four lines: the content checker warns of longer ones), the two prices under them.
void BuildQuestPanel(const SceneParts& parts, GameplayTown& town) {
  engine::GameObject& panel = ReadingPanel(parts, "questPanel", {1100, 700}, {960, 540});
  New_QuestPanel& questPanel = panel.AddComponent<New_QuestPanel>();
  engine::Transform* root = &panel.transform();
  questPanel.questSprite =
      &parts.Widget("questSprite", {240, 240}, {-350, 130}, root).AddComponent<engine::Image>();
  const auto text = [&](const char* name, engine::Vector2 size, engine::Vector2 at) {
    return &parts.Widget(name, size, at, root).AddComponent<engine::RtlText>();
  };
  const content::TextBox& info = content::kQuestInfoBox;
  questPanel.questInfoText = text("questInfoText", {info.width, info.height}, {160, 130});
  questPanel.questInfoText->fontSize = info.fontSize;
  // Each price reads after its caption, right to left.
  const auto price = [&](const char* name, const char* caption, float y) {
    text(caption, {320, 80}, {330, y})->SetText(parts.Label(caption));
    engine::RtlText* value = text(name, {260, 80}, {20, y});
    value->color = kGold;
    return value;
  };
  questPanel.coinRequirementText = price("coinRequirementText", "priceCaption", -50);
  questPanel.coinRequirementText_Ads = price("coinRequirementText_Ads", "advertPriceCaption", -130);
  town.acceptButton = &LabelledButton(parts, "acceptButton", {320, 110}, {240, -260}, root);
  OnClick(LabelledButton(parts, "closeQuestPanelButton", {320, 110}, {-240, -260}, root),
          questPanel, &New_QuestPanel::Dismiss);
  panel.SetActive(false);
  town.questPanel = &questPanel;
}

}  // namespace

void BuildTownHud(const SceneParts& parts, GameplayTown& town) {
  // The HUD covers the screen from its origin, so its elements' positions are screen points.
  engine::GameObject& hud = parts.Widget("hud", {1920, 1080}, {0, 0});
  auto* hudRect = hud.GetComponent<engine::RectTransform>();
  hudRect->pivot = {0, 0};
  hudRect->layer = -1;  // beneath every panel, whenever the panel was made
  hud.AddComponent<engine::Animator>();
  town.hud = &hud;
  engine::Transform* root = &hud.transform();
  engine::GameObject& joystick = parts.Widget("joystick", {960, 1080}, {480, 540}, root);
  town.joystick = &joystick.AddComponent<engine::FloatingJoystick>();
  BuildQuestButtons(parts, town, root);
  // The title reads over clouds and snowy peaks on a backing of its own.
  Panel(parts, "questTitleBacking", {900, 90}, {1430, 1020}, engine::Color::White(), root)
      .GetComponent<engine::Image>()
      ->sprite = "ui/title_backing";
  town.currentQuestText = &parts.Widget("currentQuestText", {900, 80}, {1430, 1020}, root)
                               .AddComponent<engine::RtlText>();
  BuildHints(parts, town, root);
  BuildQuestPanel(parts, town);
}
