/*
 * Builds the story's last page as a full-screen black panel holding a backdrop and a card, with
 * the captions stacked down the card. The interface is drawn in creation order, so the backdrop
 * has to be made before the card.
 */
#include "app/scenes/EndingPage.h"

#include "app/scenes/EconomyWidgets.h"
#include "app/scenes/Widgets.h"
#include "flow/EndingPageTaps.h"
#include "platform/RtlText.h"

using economy_widgets::Caption;
using economy_widgets::Picture;

namespace {

constexpr engine::Color kGold{1.0f, 0.85f, 0.45f, 1};
constexpr engine::Color kMoonlight{0.93f, 0.92f, 0.86f, 1};
constexpr engine::Color kTurquoise{0.55f, 0.88f, 0.85f, 1};

}  // namespace

engine::GameObject& BuildEndingPage(const SceneParts& parts) {
  engine::GameObject& page =
      Panel(parts, "endGamePanel", {1920, 1080}, {960, 540}, engine::Color::Black());
  engine::Transform* at = &page.transform();
  Picture(parts, "endGame_backdrop", "ui/menu_backdrop", {1920, 1080}, {0, 0}, at);
  // Offsets count from the parent's centre, upwards: with the card at -10, the title at 320 lies
  // 310 above the middle of the page.
  engine::Transform* card =
      &StyledPanel(parts, "endGame_card", {1360, 880}, {0, -10}, at).transform();
  Caption(parts, "endGame_title", {1200, 150}, {0, 320}, card, 92).color = kGold;
  Caption(parts, "endGamePanel", {600, 90}, {0, 205}, card, 54).color = kMoonlight;
  Caption(parts, "endGame_closing", {1200, 150}, {0, 75}, card, 38).color = kMoonlight;
  Caption(parts, "endGame_peopleTitle", {1200, 60}, {0, -45}, card, 32).color = kGold;
  Caption(parts, "endGame_people", {1200, 170}, {0, -150}, card, 32).color = kTurquoise;
  Caption(parts, "endGame_makers", {1200, 110}, {0, -315}, card, 30).color = kMoonlight;
  engine::RtlText& more = Caption(parts, "endGame_continue", {1200, 60}, {0, -390}, card, 30);
  more.color = kGold;
  // The button sits on the page itself, so a tap need not hit the prompt.
  page.AddComponent<engine::Button>();
  page.AddComponent<EndingPageTaps>().prompt = &more.gameObject();
  // Built hidden; it must be activated to show.
  page.SetActive(false);
  return page;
}
