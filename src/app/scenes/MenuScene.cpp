/*
 * Fills the menu scene with its backdrop, coin counter, title, start button and gift controls,
 * plus a notice about the save when there is one. Places and captions come from the "menu" layout,
 * with the numbers here as defaults. The Menu component is created last, once the black panel and
 * the start button it works with exist.
 */
#include "app/scenes/MenuGifts.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/Widgets.h"
#include "economy/CoinManager.h"
#include "flow/Menu.h"
#include "platform/RtlText.h"
#include "platform/Text.h"
#include "text/PersianLang.h"

void BuildMenu(engine::Scene& scene, const content::Content& content,
               const std::string& saveNotice) {
  const SceneParts parts(scene, content, "menu");
  AddCamera(scene);
  Panel(parts, "menuBackdrop", {1920, 1080}, {960, 540}, engine::Color::White());
  scene.CreateObject("persianLang").AddComponent<Quenno::PersianLang>();
  Panel(parts, "coinIcon", {64, 64}, {1612, 1000}, engine::Color::White());
  // No position is passed, so without a layout entry the counter falls back to Widget's default of
  // (960, 540), the middle of the backdrop.
  engine::GameObject& coins = parts.Widget("coinText", {240, 80});
  coins.AddComponent<CoinManager>()._coinText = &coins.AddComponent<engine::Text>();
  auto& title = parts.Widget("gameTitle", {1400, 160}, {960, 800}).AddComponent<engine::RtlText>();
  title.SetText(parts.Label("gameTitle"));
  title.alignment = engine::TextAlignment::Center;
  title.fontSize = 96;
  title.color = {1, 0.86f, 0.55f, 1};
  engine::Button& start = LabelledButton(parts, "startButton", {480, 140}, {960, 420});
  if (!saveNotice.empty()) {
    auto& notice =
        parts.Widget("saveNotice", {1400, 100}, {960, 160}).AddComponent<engine::RtlText>();
    notice.SetText(saveNotice);
    notice.alignment = engine::TextAlignment::Center;
  }
  BuildMenuGifts(parts);
  engine::GameObject& black =
      Panel(parts, "blackBG", {1920, 1080}, {960, 540}, engine::Color::Black());
  Menu& menu = scene.CreateObject("menu").AddComponent<Menu>();
  menu.blackBG = &black;
  OnClick(start, menu, &Menu::StartGame);
}
