/*
 * Builds the part of the market where customers are served: the walking figures with their voices,
 * the order board and the till. Objects are created from back to front, as creation order is
 * drawing order. The Customers component receives the figures, voices, board and order limits,
 * while the controller receives the cashier. Movement is left to UI_Motion components, which share
 * an animator with the fields of Customers.
 */
#include <string>
#include <vector>

#include "app/scenes/MarketParts.h"
#include "app/scenes/Widgets.h"
#include "fastfood/Cashier.h"
#include "fastfood/Core.h"
#include "fastfood/CustomerVoice.h"
#include "fastfood/Customers.h"
#include "fastfood/UI_Motion.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Image.h"
#include "platform/RtlText.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace {

constexpr engine::Color kWhite = engine::Color::White();
// The index of a name here is cast to AudioPartType in AddVoice, so the order must match that
// enum's values; "Start" goes with 0 and "Leave" with 2.
constexpr std::string_view kPartNames[] = {"Start", "EndOfOrder", "Leave"};

// Returns a reference, so the empty answer has to be a static vector that outlives the call. A
// missing layout object and a missing part both end there, and the caller's loop then runs zero
// times.
const std::vector<std::string>& ClipNames(const content::SceneObject* layout,
                                          std::string_view part) {
  static const std::vector<std::string> none;
  if (!layout) return none;
  const auto it = layout->clips.find(part);
  return it == layout->clips.end() ? none : it->second;
}

// The customer's voice: one part per moment of the visit, from the layout's clip lists. The
// source stands apart from the figure, so that hiding a figure that leaves does not cut its
// last words.
FastFood::CustomerVoice& AddVoice(const SceneParts& parts, engine::GameObject& figure) {
  auto& voice = figure.AddComponent<FastFood::CustomerVoice>();
  voice.Source =
      &parts.scene().CreateObject(figure.name + "_voice").AddComponent<engine::AudioSource>();
  // The figure's own name is the key, so the clips of customer_1 are listed under "customer_1",
  // while its source object is called "customer_1_voice".
  const content::SceneObject* layout = parts.Find(figure.name);
  for (int type = 0; type < 3; ++type) {
    FastFood::AudioPart part;
    part.Name = kPartNames[type];
    part.Type = static_cast<FastFood::AudioPartType>(type);
    // A clip that does not load is skipped. The part is still added after the loop, even with no
    // clips, so a part's index in Parts stays equal to its type.
    for (const std::string& name : ClipNames(layout, part.Name))
      if (auto clip = figure.world().resources().LoadAudioClip(name))
        part.Clips.push_back(std::move(clip));
    voice.Parts.push_back(std::move(part));
  }
  return voice;
}

// Figures are the layout's objects named customer_1, customer_2, ... in order.
void BuildCustomerFigures(const SceneParts& parts, FastFood::Customers& customers) {
  engine::GameObject& pivot = parts.Widget("customerPivot", {440, 640}, {500, 520});
  customers.m_pivot = &pivot;
  customers.m_pivotAnimator = &pivot.AddComponent<engine::Animator>();
  // Customers come in from the street door on the left and leave behind the menu.
  auto& walk = pivot.AddComponent<FastFood::UI_Motion>();
  walk.animator = customers.m_pivotAnimator;
  // Offsets are relative to the pivot's resting place: from the default x of 500, the entry point
  // is at -200 and the exit point at 1400.
  walk.entryOffset = {-700, 0};
  walk.exitOffset = {900, 0};
  // Counting stops at the first number the layout lacks: with customer_1, customer_2 and
  // customer_4 there are two figures. A figure and its voice are added in the same pass, so one
  // index fits both lists.
  for (int i = 1; parts.Find("customer_" + std::to_string(i)); ++i) {
    engine::GameObject& figure = Panel(parts, "customer_" + std::to_string(i), {440, 640}, {0, 0},
                                       kWhite, &pivot.transform());
    customers.m_customers.push_back(&figure);
    customers.m_customerVoices.push_back(&AddVoice(parts, figure));
  }
}

void BuildBoard(const SceneParts& parts, FastFood::Customers& customers) {
  engine::GameObject& board = Panel(parts, "board", {640, 240}, {500, 905}, kWhite);
  customers.m_boardObj = &board;
  customers.m_boardAnimator = &board.AddComponent<engine::Animator>();
  // The board drops in with the order and is pulled up when the order is complete.
  auto& swing = board.AddComponent<FastFood::UI_Motion>();
  swing.animator = customers.m_boardAnimator;
  // Both offsets point up, so the board goes back the way it came: from the default y of 905 they
  // lead to 1205, above the 1080 top edge.
  swing.entryOffset = {0, 300};
  swing.exitOffset = {0, 300};
  engine::Transform* root = &board.transform();
  customers.m_boardIcon =
      &parts.Widget("boardIcon", {170, 170}, {205, 10}, root).AddComponent<engine::Image>();
  auto& name =
      parts.Widget("boardName", {400, 110}, {-90, 38}, root).AddComponent<engine::RtlText>();
  // The player's text size scales the starting size, so a scale of 1.25 gives 65; the minimum on
  // the next line is not scaled.
  name.fontSize = 52 * MarketTextScale(parts);
  name.minFontSize = kSmallestItemName;
  name.color = {0.25f, 0.12f, 0.05f, 1};
  customers.m_boardNameText = &name;
  auto& bar =
      parts.Widget("orderProgress", {400, 40}, {-90, -60}, root).AddComponent<engine::Slider>();
  bar.interactable = false;  // it shows progress; the finger cannot move it
  customers.m_slider = &bar;
}

void BuildCashier(const SceneParts& parts, FastFood::Core& core) {
  engine::GameObject& till = Panel(parts, "cashier", {560, 200}, {360, 160}, kWhite);
  auto& cashier = till.AddComponent<FastFood::Cashier>();
  auto& display = parts.Widget("m_balanceText", {330, 100}, {-60, 10}, &till.transform())
                      .AddComponent<engine::Text>();
  display.fontSize = 64;
  display.color = {0.55f, 1, 0.55f, 1};
  cashier.m_balanceText = &display;
  // The glow shares its centre with the done button and is made first, so the button is drawn over
  // it and the larger glow shows around the edges.
  cashier.m_glowObj = &Panel(parts, "doneGlow", {400, 320}, {800, 170}, kWhite);
  engine::Button& done = LabelledButton(parts, "doneButton", {240, 170}, {800, 170});
  OnClick(done, cashier, &FastFood::Cashier::Clear);
  cashier.m_doneButton = &done;
  cashier._sfx = &till.AddComponent<engine::AudioSource>();
  if (const content::SceneObject* o = parts.Find("cashier"); o && !o->clip.empty())
    cashier._sfx->clip = till.world().resources().LoadAudioClip(o->clip);
  core.m_cashier = &cashier;
}

}  // namespace

void BuildMarketStage(const SceneParts& parts, FastFood::Core& core) {
  auto& customers = parts.scene().CreateObject("customers").AddComponent<FastFood::Customers>();
  // Layout numbers are floats and the cast drops the fraction, so 2.9 becomes 2. Without the keys
  // an order ranges from 1 to 3.
  customers.m_minOrder = static_cast<int32_t>(parts.Number("customers", "m_minOrder", 1));
  customers.m_maxOrder = static_cast<int32_t>(parts.Number("customers", "m_maxOrder", 3));
  BuildCustomerFigures(parts, customers);
  // Made after the figures, so it hides their lower part: by the default places, figures span y
  // 200 to 840 and the counter 0 to 420.
  Panel(parts, "counterFront", {1000, 420}, {500, 210}, kWhite);
  BuildBoard(parts, customers);
  BuildCashier(parts, core);
}
