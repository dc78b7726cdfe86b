/*
 * Builds the town's pause control and its dimmed page, then ties the settings and history pages to
 * two of that page's buttons. Music routing runs first and works on the audio sources the scene
 * already holds. town.hud must be filled in beforehand, because the pause button is placed under
 * it; town.historyButton may be empty.
 */
#include "app/scenes/GameAudio.h"
#include "app/scenes/GameplayTown.h"
#include "app/scenes/HistoryPanel.h"
#include "app/scenes/SettingsPanel.h"
#include "app/scenes/Widgets.h"
#include "dialogue/HistoryPage.h"
#include "flow/Pause_GamePlay.h"
#include "flow/SettingsPage.h"
#include "flow/TextZoom.h"
#include "platform/AudioSource.h"
#include "platform/RtlText.h"
#include "platform/World.h"

namespace {

constexpr engine::Color kDim{0, 0, 0, 0.6f};

// The town's music plays through the music group; every other source takes the default.
void RouteTownMusic(const SceneParts& parts) {
  engine::AudioMixerGroup& music = MusicGroup(parts.scene().world().mixer());
  // Sources are found by object name, so both must exist by now: one created later, or under
  // another name, keeps the group it has.
  for (const auto& go : parts.scene().objects())
    if (go->name == "main_AudioSource" || go->name == "situtational_AudioSource")
      if (auto* source = go->GetComponent<engine::AudioSource>())
        source->outputAudioMixerGroup = &music;
}

}  // namespace

void BuildTownPause(const SceneParts& parts, GameplayTown& town) {
  RouteTownMusic(parts);
  // The component sits on an object of its own, so hiding the page leaves it active to answer the
  // pause button.
  Pause_GamePlay& pause =
      parts.scene().CreateObject("pauseGamePlay").AddComponent<Pause_GamePlay>();
  OnClick(LabelledButton(parts, "pauseButton", {170, 90}, {420, 1015}, &town.hud->transform()),
          pause, &Pause_GamePlay::Pause);
  engine::GameObject& dim = Panel(parts, "pauseBG", {1920, 1080}, {960, 540}, kDim);
  engine::Transform* box =
      &StyledPanel(parts, "pauseBox", {1000, 640}, {0, 0}, &dim.transform()).transform();
  engine::RtlText& title =
      parts.Widget("pauseTitle", {600, 90}, {0, 230}, box).AddComponent<engine::RtlText>();
  title.SetText(parts.Label("pauseTitle"));
  title.alignment = engine::TextAlignment::Center;
  engine::Button& settings = LabelledButton(parts, "settingsButton", {320, 110}, {220, 20}, box);
  engine::Button& history =
      LabelledButton(parts, "pauseHistoryButton", {320, 110}, {-220, 20}, box);
  OnClick(LabelledButton(parts, "resumeButton", {320, 110}, {220, -200}, box), pause,
          &Pause_GamePlay::Resume);
  OnClick(LabelledButton(parts, "backToMenuButton", {320, 110}, {-220, -200}, box), pause,
          &Pause_GamePlay::BackToMenu);
  TextZoom& zoom = dim.AddComponent<TextZoom>();
  // The box alone is zoomed; the dimming behind it keeps its full 1920 by 1080.
  zoom.parts = {&box->gameObject()};
  dim.SetActive(false);
  pause.pauseBG = &dim;
  OnClick(settings, BuildSettingsPage(parts.scene(), parts.content()), &SettingsPage::Open);
  HistoryPage& page = BuildHistoryPage(parts.scene(), parts.content());
  page.pausePanel = &dim;
  OnClick(history, page, &HistoryPage::Open);
  // The dialogue box opens the very page the pause box does, when the town has that button.
  if (town.historyButton) OnClick(*town.historyButton, page, &HistoryPage::Open);
}
