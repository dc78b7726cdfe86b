/*
 * Fills the market scene: the camera, the coin manager and the day's controller are made first,
 * and then the background. The controller is next handed to the stage, menu, bar and page
 * builders, which create their widgets and connect them to it. One reader of the "market" layout
 * is passed through the whole chain, so tuning numbers and sound clips can come from data. The
 * functions outside the unnamed namespace serve the other market builders too.
 */
#include "app/scenes/MarketParts.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/Widgets.h"
#include "economy/CoinManager.h"
#include "fastfood/Core.h"
#include "flow/GameSettings.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/World.h"

namespace {

// The audio source is added whether or not the layout names a clip, so the returned reference
// always points to a component; without a clip, its clip field is simply not set here.
engine::Ref<engine::AudioSource> Sound(const SceneParts& parts, std::string_view name) {
  engine::GameObject& go = parts.Object(name);
  engine::AudioSource& source = go.AddComponent<engine::AudioSource>();
  if (const content::SceneObject* o = parts.Find(name); o && !o->clip.empty())
    source.clip = go.world().resources().LoadAudioClip(o->clip);
  return &source;
}

// Each number passes the field's present value as the fallback, so a key the layout lacks leaves
// the component's own default standing.
void TakeTuning(const SceneParts& parts, FastFood::Core& core) {
  core.m_gameTime = parts.Number("core", "m_gameTime", core.m_gameTime);
  core.delay = parts.Number("core", "delay", core.delay);
  core.fadeDuration = parts.Number("core", "fadeDuration", core.fadeDuration);
  core._itemSfx = Sound(parts, "_itemSfx");
  core._wrongItemSfx = Sound(parts, "_wrongItemSfx");
  core._cashierSfx = Sound(parts, "_cashierSfx");
}

}  // namespace

float MarketTextScale(const SceneParts& parts) {
  return GameSettings::TextScale(GameSettings::TextSize(parts.scene().world().store()));
}

// The shield is a full-size button with no handler. It is the page's first child, so widgets added
// to the page later lie above it and still get their presses, while the rest stop here instead of
// reaching what is beneath.
engine::GameObject& CoverPage(const SceneParts& parts, std::string_view name, engine::Color dim) {
  engine::GameObject& page = Panel(parts, name, {1920, 1080}, {960, 540}, dim);
  engine::GameObject& shield =
      parts.scene().CreateObject(std::string(name) + "_shield", &page.transform());
  auto& rect = shield.AddComponent<engine::RectTransform>();
  rect.sizeDelta = {1920, 1080};
  rect.anchoredPosition = {0, 0};
  shield.AddComponent<engine::Button>();
  return page;
}

engine::Button& PictureButton(const SceneParts& parts, std::string_view name, engine::Vector2 size,
                              engine::Vector2 at, engine::Transform* parent) {
  return Panel(parts, name, size, at, engine::Color::White(), parent)
      .AddComponent<engine::Button>();
}

// The coin balance and the day's controller come first so that both are awake for every
// later start; the figures, menu and pages follow in drawing order.
void BuildMarket(engine::Scene& scene, const content::Content& content) {
  const SceneParts parts(scene, content, "market");
  AddCamera(scene, &parts);
  CoinManager& coins = scene.CreateObject("coinManager").AddComponent<CoinManager>();
  FastFood::Core& core = scene.CreateObject("core").AddComponent<FastFood::Core>();
  TakeTuning(parts, core);
  Panel(parts, "shopBackground", {1920, 1080}, {960, 540}, engine::Color::White());
  BuildMarketStage(parts, core);
  BuildMarketMenu(parts, core);
  BuildMarketBar(parts, core);
  BuildMarketPages(parts, core, coins);
}
