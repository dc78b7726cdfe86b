/*
 * Builds the main menu: backdrop, coin balance, title, buttons, the gift feature, the new-game
 * question and the settings page. Objects are created from back to front, so later panels cover
 * the buttons and the black screen made at the end covers everything before it. Buttons are made
 * early, because the components that answer them need references to them, and are connected once
 * those components exist. The settings page reads its own layout; the rest uses "menu".
 */
#include "app/scenes/MenuGifts.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SettingsPanel.h"
#include "app/scenes/Widgets.h"
#include "economy/CoinManager.h"
#include "flow/Menu.h"
#include "flow/NewGame.h"
#include "flow/SettingsPage.h"
#include "flow/TextZoom.h"
#include "platform/RtlText.h"
#include "platform/Text.h"
#include "text/PersianLang.h"

namespace {

constexpr engine::Color kDim{0.03f, 0.04f, 0.12f, 0.7f};
constexpr engine::Color kBox = engine::Color::White();  // the panel picture is indigo itself

// The caption is looked up under the widget's name; a name without a label gives an empty text
// that can be filled in later.
engine::RtlText& CentredText(const SceneParts& parts, std::string_view name, engine::Vector2 size,
                             engine::Vector2 at, engine::Transform* parent) {
  auto& text = parts.Widget(name, size, at, parent).AddComponent<engine::RtlText>();
  text.SetText(parts.Label(name));
  text.alignment = engine::TextAlignment::Center;
  return text;
}

// «بازی تازه» asks first: the saved story is kept aside, yet the player should mean it.
NewGame& BuildNewGame(const SceneParts& parts, Menu& menu, const KeepSavedGame& keepAside,
                      engine::Button& ask) {
  NewGame& newGame = parts.scene().CreateObject("newGame").AddComponent<NewGame>();
  newGame.menu = &menu;
  newGame.keepSavedGameAside = keepAside;
  newGame.continueText = parts.Label("continueStory");
  // Read from the label that bears the start button's name, so the first-start wording is kept in
  // one place.
  newGame.firstStartText = parts.Label("startButton");
  newGame.notKeptText = parts.Label("newGameNotKept");
  OnClick(ask, newGame, &NewGame::Ask);
  newGame.newGameButton = &ask.gameObject();
  engine::GameObject& dim = Panel(parts, "newGameConfirm", {1920, 1080}, {960, 540}, kDim);
  engine::Transform* box =
      &Panel(parts, "newGameBox", {1200, 520}, {0, 0}, kBox, &dim.transform()).transform();
  CentredText(parts, "newGameQuestion", {1050, 220}, {0, 100}, box);
  newGame.problem = &CentredText(parts, "newGameProblem", {1050, 80}, {0, -50}, box);
  newGame.problem->color = {1, 0.6f, 0.5f, 1};
  OnClick(LabelledButton(parts, "confirmNewGame", {380, 110}, {220, -170}, box), newGame,
          &NewGame::Confirm);
  OnClick(LabelledButton(parts, "cancelNewGame", {380, 110}, {-220, -170}, box), newGame,
          &NewGame::Cancel);
  TextZoom& zoom = dim.AddComponent<TextZoom>();
  // Zoom applies to the box alone; the dim panel behind it must go on covering the full screen.
  // The dim is the box's parent, so it serves as confirmPanel and switches both together.
  zoom.parts = {&box->gameObject()};
  newGame.confirmPanel = &dim;
  return newGame;
}

}  // namespace

void BuildMenu(engine::Scene& scene, const content::Content& content, const std::string& saveNotice,
               const KeepSavedGame& keepAside) {
  const SceneParts parts(scene, content, "menu");
  AddCamera(scene);
  Panel(parts, "menuBackdrop", {1920, 1080}, {960, 540}, engine::Color::White());
  scene.CreateObject("persianLang").AddComponent<Quenno::PersianLang>();
  Panel(parts, "coinIcon", {64, 64}, {1612, 1000}, engine::Color::White());
  engine::GameObject& coins = parts.Widget("coinText", {240, 80});
  // The right side of an assignment is evaluated first since C++17, so the text is added to the
  // object before the coin manager that refers to it.
  coins.AddComponent<CoinManager>()._coinText = &coins.AddComponent<engine::Text>();
  auto& title = parts.Widget("gameTitle", {1400, 160}, {960, 800}).AddComponent<engine::RtlText>();
  title.SetText(parts.Label("gameTitle"));
  title.alignment = engine::TextAlignment::Center;
  title.fontSize = 96;
  title.color = {1, 0.86f, 0.55f, 1};
  engine::Button& start = LabelledButton(parts, "startButton", {480, 120}, {960, 520});
  // With an empty notice no widget is made at all, so nothing else may count on "saveNotice" being
  // in the scene.
  if (!saveNotice.empty()) {
    auto& notice =
        parts.Widget("saveNotice", {1400, 100}, {960, 650}).AddComponent<engine::RtlText>();
    notice.SetText(saveNotice);
    notice.alignment = engine::TextAlignment::Center;
  }
  engine::Button& settings = LabelledButton(parts, "settingsButton", {480, 120}, {960, 250});
  // Made before the phone, which opens over the menu's buttons and must take their presses.
  engine::Button& newGameButton = LabelledButton(parts, "newGameButton", {480, 120}, {960, 385});
  BuildMenuGifts(parts);
  Menu& menu = scene.CreateObject("menu").AddComponent<Menu>();
  // Takes the text that LabelledButton put on the start button itself, so that the new-game
  // component can change the button's wording.
  BuildNewGame(parts, menu, keepAside, newGameButton).startLabel =
      start.gameObject().GetComponent<engine::RtlText>();
  OnClick(settings, BuildSettingsPage(scene, content), &SettingsPage::Open);
  // Made after the settings page and the gift panels, so that it covers them too when shown.
  engine::GameObject& black =
      Panel(parts, "blackBG", {1920, 1080}, {960, 540}, engine::Color::Black());
  menu.blackBG = &black;
  OnClick(start, menu, &Menu::StartGame);
}
