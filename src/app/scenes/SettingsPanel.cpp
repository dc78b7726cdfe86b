/*
 * Builds the settings page as a box of rows on a full-screen dim panel and returns it hidden,
 * ready for a caller to connect its opening button. A row is a label on the right and a slider or
 * buttons on the left. Two components on the dim panel share the world's mixer: VolumeSetting gets
 * the music and effects sliders, SettingsPage gets the voice slider and the buttons. Positions
 * inside the box are relative to its centre.
 */
#include "app/scenes/SettingsPanel.h"

#include <string>

#include "app/scenes/Widgets.h"
#include "flow/SettingsPage.h"
#include "flow/TextZoom.h"
#include "flow/VolumeSetting.h"
#include "platform/RtlText.h"
#include "platform/Slider.h"
#include "platform/World.h"

namespace {

constexpr engine::Color kDim{0.03f, 0.04f, 0.12f, 0.7f};
constexpr engine::Color kBox = engine::Color::White();  // the panel picture is indigo itself
constexpr engine::Color kGold{1, 0.86f, 0.55f, 1};
// Measured about their centres, a 660-wide slider spans x -510 to 150 and a 440-wide label 180 to
// 620, so they do not meet and both fit in the 1300-wide box. Widening either one means checking
// these sums.
constexpr float kLabelX = 400, kControlX = -180;

void RowLabel(const SceneParts& parts, std::string_view name, float y, engine::Transform* box) {
  auto& text = parts.Widget(name, {440, 80}, {kLabelX, y}, box).AddComponent<engine::RtlText>();
  text.SetText(parts.Label(name));
  text.color = kGold;
}

// Label and slider are separate widgets with separate names, so a layout can move one without the
// other.
engine::Slider& SliderRow(const SceneParts& parts, std::string_view label, std::string_view name,
                          float y, engine::Transform* box) {
  RowLabel(parts, label, y, box);
  return parts.Widget(name, {660, 60}, {kControlX, y}, box).AddComponent<engine::Slider>();
}

// Three choices side by side, the first on the right as Persian reads.
template <class Pick>
std::array<engine::Ref<engine::Button>, 3> ChoiceRow(const SceneParts& parts,
                                                     std::string_view label,
                                                     const std::string& prefix, float y,
                                                     engine::Transform* box, SettingsPage& page,
                                                     Pick pick) {
  RowLabel(parts, label, y, box);
  std::array<engine::Ref<engine::Button>, 3> buttons;
  for (int i = 0; i < 3; ++i) {
    // The number in the name is the value passed to the page: "textSize_0" picks 0. Renumbering
    // the buttons would change what they choose.
    const std::string name = prefix + std::to_string(i);
    // The factor 1 - i runs from right to left: i = 0 gives x 45, 1 gives -180 and 2 gives -405.
    // Buttons are 210 wide at steps of 225, which leaves gaps of 15.
    engine::Button& b =
        LabelledButton(parts, name, {210, 84}, {kControlX + 225.0f * (1 - i), y}, box);
    // The member pointer and index are captured by value, as they are locals that end before a
    // press comes. The Ref is tested first, so a press without a page does nothing.
    b.onClick.Subscribe([ref = engine::Ref<SettingsPage>(page), pick, i] {
      if (ref) (ref.get()->*pick)(i);
    });
    buttons[i] = &b;
  }
  return buttons;
}

}  // namespace

SettingsPage& BuildSettingsPage(engine::Scene& scene, const content::Content& content) {
  const SceneParts parts(scene, content, "settings");
  engine::GameObject& dim = Panel(parts, "settingsPage", {1920, 1080}, {960, 540}, kDim);
  engine::GameObject& boxObject =
      Panel(parts, "settingsBox", {1300, 860}, {0, 0}, kBox, &dim.transform());
  engine::Transform* box = &boxObject.transform();
  auto& title =
      parts.Widget("settingsTitle", {800, 100}, {0, 350}, box).AddComponent<engine::RtlText>();
  title.SetText(parts.Label("settingsTitle"));
  title.alignment = engine::TextAlignment::Center;
  title.fontSize = 52;
  title.color = kGold;

  VolumeSetting& volume = dim.AddComponent<VolumeSetting>();
  volume.mixer = &scene.world().mixer();
  volume.musicSlider = &SliderRow(parts, "musicLabel", "musicSlider", 250, box);
  volume.sfxAndDialogsSlider = &SliderRow(parts, "sfxLabel", "sfxAndDialogsSlider", 150, box);
  SettingsPage& page = dim.AddComponent<SettingsPage>();
  // Both components must act on the same mixer, so this one is copied from the other instead of
  // being looked up again.
  page.mixer = volume.mixer;
  // The page component sits on the very panel it refers to here, so hiding that panel deactivates
  // its own object as well.
  page.page = &dim;
  page.voiceSlider = &SliderRow(parts, "voiceLabel", "voiceSlider", 50, box);
  page.textSizeButtons =
      ChoiceRow(parts, "textSizeLabel", "textSize_", -55, box, page, &SettingsPage::ChooseTextSize);
  page.voiceModeButtons = ChoiceRow(parts, "voiceModeLabel", "voiceMode_", -160, box, page,
                                    &SettingsPage::ChooseVoiceMode);
  RowLabel(parts, "autoAdvanceLabel", -265, box);
  page.autoAdvanceOn = parts.Label("autoAdvanceOn");
  page.autoAdvanceOff = parts.Label("autoAdvanceOff");
  // Its x of 45 lines it up with the first choice of the rows above.
  engine::Button& toggle =
      LabelledButton(parts, "autoAdvanceButton", {210, 84}, {kControlX + 225, -265}, box);
  OnClick(toggle, page, &SettingsPage::ToggleAutoAdvance);
  page.autoAdvanceButton = &toggle;
  OnClick(LabelledButton(parts, "closeSettings", {300, 96}, {0, -365}, box), page,
          &SettingsPage::Close);
  TextZoom& zoom = dim.AddComponent<TextZoom>();
  // Zooming the box alone leaves the dim panel at full-screen size.
  zoom.parts = {&boxObject};
  // Hidden after the whole page is built; the returned reference stays usable, and the menu
  // connects its settings button to Open through it.
  dim.SetActive(false);
  return page;
}
