#include "app/scenes/GameAudio.h"
#include "app/scenes/GameplayTown.h"
#include "app/scenes/Widgets.h"
#include "flow/Pause_GamePlay.h"
#include "flow/VolumeSetting.h"
#include "platform/AudioSource.h"
#include "platform/RtlText.h"
#include "platform/Slider.h"
#include "platform/World.h"

namespace {

constexpr engine::Color kDim{0, 0, 0, 0.6f};

engine::Ref<engine::Slider> VolumeRow(const SceneParts& parts, std::string_view label,
                                      std::string_view slider, float y, engine::Transform* root) {
  engine::RtlText& text =
      parts.Widget(label, {300, 80}, {280, y}, root).AddComponent<engine::RtlText>();
  text.SetText(parts.Label(label));
  engine::Slider& s =
      parts.Widget(slider, {480, 60}, {-170, y}, root).AddComponent<engine::Slider>();
  return &s;
}

void BuildVolumePanel(const SceneParts& parts, engine::Transform* box) {
  engine::GameObject& panel = parts.Widget("volumePanel", {900, 260}, {0, -20}, box);
  VolumeSetting& volume = panel.AddComponent<VolumeSetting>();
  volume.mixer = &parts.scene().world().mixer();
  volume.musicSlider = VolumeRow(parts, "musicLabel", "musicSlider", 60, &panel.transform());
  volume.sfxAndDialogsSlider =
      VolumeRow(parts, "sfxLabel", "sfxAndDialogsSlider", -60, &panel.transform());
}

// The town's music plays through the music group; every other source takes the default.
void RouteTownMusic(const SceneParts& parts) {
  engine::AudioMixerGroup& music = MusicGroup(parts.scene().world().mixer());
  for (const auto& go : parts.scene().objects())
    if (go->name == "main_AudioSource" || go->name == "situtational_AudioSource")
      if (auto* source = go->GetComponent<engine::AudioSource>())
        source->outputAudioMixerGroup = &music;
}

}  // namespace

void BuildTownPause(const SceneParts& parts, GameplayTown& town) {
  RouteTownMusic(parts);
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
  BuildVolumePanel(parts, box);
  OnClick(LabelledButton(parts, "resumeButton", {320, 110}, {220, -230}, box), pause,
          &Pause_GamePlay::Resume);
  OnClick(LabelledButton(parts, "backToMenuButton", {320, 110}, {-220, -230}, box), pause,
          &Pause_GamePlay::BackToMenu);
  dim.SetActive(false);
  pause.pauseBG = &dim;
}
