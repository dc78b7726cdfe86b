/*
 * Builds the dialogue history as a hidden full-screen page: a dimmed cover, a box on it, a fixed
 * set of rows, a note for an empty history and a voice source. HistoryPage sits on the cover and
 * receives references to these pieces. Rows are made once and kept by index, and a row's play
 * button passes that index back to HistoryPage::Play. The caller gets the page back to wire its
 * own opening buttons.
 */
#include "app/scenes/HistoryPanel.h"

#include <string>

#include "app/scenes/GameAudio.h"
#include "app/scenes/Widgets.h"
#include "content/TextBox.h"
#include "dialogue/HistoryPage.h"
#include "flow/TextZoom.h"
#include "platform/AudioSource.h"
#include "platform/RectTransform.h"
#include "platform/RtlText.h"
#include "platform/World.h"

namespace {

constexpr engine::Color kDim{0.03f, 0.04f, 0.12f, 0.75f};
constexpr engine::Color kGold{1, 0.86f, 0.55f, 1};
constexpr float kRowHeight = 165;
// Measured from the middle of the box; the rows are stacked upward from here.
constexpr float kListBottom = -330;
// A row's text is the dialogue box's, made smaller as a whole, so it wraps as it did there.
constexpr float kLineScale = 0.68f;

engine::RtlText& Text(const SceneParts& parts, std::string_view name, engine::Vector2 size,
                      engine::Vector2 at, engine::Transform* parent) {
  auto& text = parts.Widget(name, size, at, parent).AddComponent<engine::RtlText>();
  text.SetText(parts.Label(name));
  return text;
}

HistoryPage::Row BuildRow(const SceneParts& parts, int r, engine::Transform* box,
                          HistoryPage& page) {
  const std::string n = std::to_string(r);
  // Half a row is added because a widget is placed by its middle: row 0 sits at -330 + 165 * 0.5 =
  // -247.5 and row 1 at -82.5, so index 0 is the lowest row.
  engine::GameObject& row =
      parts.Widget("historyRow_" + n, {1400, kRowHeight},
                   {0, kListBottom + kRowHeight * (static_cast<float>(r) + 0.5f)}, box);
  HistoryPage::Row built;
  built.row = &row;
  built.speaker = &Text(parts, "historySpeaker_" + n, {280, 70}, {560, 40}, &row.transform());
  built.speaker->color = kGold;
  const content::TextBox& line = content::kDialogueLineBox;
  engine::GameObject& text =
      parts.Widget("historyLine_" + n, {line.width, line.height}, {90, 0}, &row.transform());
  text.transform().SetLocalScale({kLineScale, kLineScale, 1});
  built.text = &text.AddComponent<engine::RtlText>();
  // The font size stays the dialogue box's own, since the scale above already shrinks the text;
  // reducing it here too would change where lines break.
  built.text->fontSize = line.fontSize;
  engine::Button& play =
      LabelledButton(parts, "historyPlay", {170, 70}, {-560, 0}, &row.transform());
  // All the play buttons are built under one shared name; the row number is added afterwards to
  // tell the objects apart.
  play.gameObject().name = "historyPlay_" + n;
  // The row number is copied into the handler, so it must stay equal to the row's place in
  // page.rows.
  play.onClick.Subscribe([ref = engine::Ref<HistoryPage>(page), r] {
    if (ref) ref->Play(r);
  });
  built.play = &play.gameObject();
  return built;
}

}  // namespace

HistoryPage& BuildHistoryPage(engine::Scene& scene, const content::Content& content) {
  const SceneParts parts(scene, content, "history");
  engine::GameObject& dim = Panel(parts, "historyPage", {1920, 1080}, {960, 540}, kDim);
  dim.AddComponent<engine::Button>();  // takes every press the rows do not, so none reaches the
                                       // town
  engine::GameObject& boxObject =
      Panel(parts, "historyBox", {1500, 860}, {0, 0}, engine::Color::White(), &dim.transform());
  engine::Transform* box = &boxObject.transform();
  auto& title = Text(parts, "historyTitle", {800, 90}, {0, 350}, box);
  title.alignment = engine::TextAlignment::Center;
  title.fontSize = 48;
  title.color = kGold;
  HistoryPage& page = dim.AddComponent<HistoryPage>();
  page.page = &dim;
  // The list's middle lies half its height above kListBottom, so it covers exactly the area the
  // rows fill, whatever kRows is.
  page.list = parts
                  .Widget("historyList", {1400, kRowHeight * HistoryPage::kRows},
                          {0, kListBottom + kRowHeight * HistoryPage::kRows / 2}, box)
                  .GetComponent<engine::RectTransform>();
  for (int r = 0; r < HistoryPage::kRows; ++r) page.rows[r] = BuildRow(parts, r, box, page);
  engine::RtlText& empty = Text(parts, "historyEmpty", {1000, 90}, {0, 0}, box);
  empty.alignment = engine::TextAlignment::Center;
  page.emptyNote = &empty.gameObject();
  OnClick(LabelledButton(parts, "closeHistory", {280, 84}, {0, -382}, box), page,
          &HistoryPage::Close);
  engine::AudioSource& voice = dim.AddComponent<engine::AudioSource>();
  voice.outputAudioMixerGroup = &VoiceGroup(scene.world().mixer());
  page.voice = &voice;
  TextZoom& zoom = dim.AddComponent<TextZoom>();
  // The zoom takes the box and leaves out the cover, which has to go on filling the screen.
  zoom.parts = {&boxObject};
  dim.SetActive(false);
  return page;
}
