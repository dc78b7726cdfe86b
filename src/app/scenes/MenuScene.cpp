#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneParts.h"
#include "economy/CoinManager.h"
#include "flow/Menu.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RtlText.h"
#include "platform/Text.h"

void BuildMenu(engine::Scene& scene, const content::Content& content) {
  const SceneParts parts(scene, content, "menu");
  AddCamera(scene);
  engine::GameObject& coins = parts.Widget("coinText", {240, 80});
  coins.AddComponent<CoinManager>()._coinText = &coins.AddComponent<engine::Text>();

  engine::GameObject& start = parts.Widget("startButton", {480, 140});
  start.AddComponent<engine::Image>().color = {0.85f, 0.6f, 0.2f, 1};
  start.AddComponent<engine::RtlText>().SetText(parts.Text("startButton", "label"));
  engine::Button& startButton = start.AddComponent<engine::Button>();

  engine::GameObject& black = parts.Widget("blackBG", {1920, 1080});
  black.AddComponent<engine::Image>().color = engine::Color::Black();

  Menu& menu = scene.CreateObject("menu").AddComponent<Menu>();
  menu.blackBG = &black;
  startButton.onClick.Subscribe([ref = engine::Ref<Menu>(menu)] {
    if (ref) ref->StartGame();
  });
}
