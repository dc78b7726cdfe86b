/*
 * Builds the market's top bar and the pages that cover the shop: game over, pause, tutorial and
 * the black fade. Buttons are wired to FastFood::Core, and the widgets that change during play are
 * stored in its fields; the balance goes to CoinManager instead. Pages share one pattern, a
 * full-screen cover with a card in its middle that holds captions and buttons. Their order of
 * creation is their order of drawing, so the fade, made last, lies over the rest.
 */
#include "app/scenes/MarketParts.h"
#include "app/scenes/Widgets.h"
#include "economy/CoinManager.h"
#include "fastfood/Core.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RtlText.h"
#include "platform/Text.h"

namespace {

constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kInk{0.25f, 0.12f, 0.05f, 1};

// At {0, 0} under the page the card is centred on it, and positions given to its children count
// from the card's middle.
engine::Transform* Card(const SceneParts& parts, std::string_view name, engine::Vector2 size,
                        engine::GameObject& page) {
  engine::GameObject& card =
      Panel(parts, name, size, {0, 0}, engine::Color::White(), &page.transform());
  return &card.transform();
}

engine::RtlText& Caption(const SceneParts& parts, std::string_view name, engine::Vector2 size,
                         engine::Vector2 at, engine::Transform* parent, float fontSize) {
  auto& text = parts.Widget(name, size, at, parent).AddComponent<engine::RtlText>();
  // The widget's name is also the key of its label, so renaming a caption means renaming its text
  // in the layout too.
  text.SetText(parts.Label(name));
  text.alignment = engine::TextAlignment::Center;
  text.color = kInk;
  text.fontSize = fontSize;
  return text;
}

// Unlike Caption this sets no text: the figure comes from whichever object is given the returned
// widget.
engine::Text& Number(const SceneParts& parts, std::string_view name, engine::Vector2 size,
                     engine::Vector2 at, engine::Transform* parent) {
  auto& text = parts.Widget(name, size, at, parent).AddComponent<engine::Text>();
  text.color = kInk;
  text.fontSize = 60;
  return text;
}

void BuildPausePage(const SceneParts& parts, FastFood::Core& core) {
  engine::GameObject& page = CoverPage(parts, "m_pausePage", kDim);
  engine::Transform* card = Card(parts, "pauseCard", {760, 720}, page);
  Caption(parts, "pauseTitle", {600, 100}, {0, 250}, card, 60);
  OnClick(LabelledButton(parts, "resumeButton", {520, 130}, {0, 90}, card), core,
          &FastFood::Core::OnResome);
  OnClick(LabelledButton(parts, "restartButton", {520, 130}, {0, -65}, card), core,
          &FastFood::Core::OnRestart);
  OnClick(LabelledButton(parts, "exitButton", {520, 130}, {0, -220}, card), core,
          &FastFood::Core::OnExitClick);
  core.m_pausePage = &page;
}

void BuildTutorialPage(const SceneParts& parts, FastFood::Core& core) {
  engine::GameObject& page = CoverPage(parts, "tutorialPage", kDim);
  engine::Transform* card = Card(parts, "tutorialCard", {1200, 760}, page);
  Caption(parts, "tutorialTitle", {1000, 100}, {0, 280}, card, 60);
  // Caption centres its text, which suits titles; this longer right-to-left text is set back to
  // the right edge.
  Caption(parts, "tutorialText", {1040, 420}, {0, 30}, card, 40).alignment =
      engine::TextAlignment::Right;
  engine::Button& ok = LabelledButton(parts, "tutorialOk", {420, 130}, {0, -270}, card);
  // The button has two listeners: this one hides the page, and the one below tells the core. The
  // Ref is tested on the press, so an empty one is skipped.
  ok.onClick.Subscribe([page = engine::Ref<engine::GameObject>(page)] {
    if (page) page->SetActive(false);
  });
  OnClick(ok, core, &FastFood::Core::MakeTimeSceleOne);
  core.tutorialPage = &page;
  // The tutorial starts hidden; the core holds it through tutorialPage and can show it when
  // wanted.
  page.SetActive(false);
}

void BuildGameOverPage(const SceneParts& parts, FastFood::Core& core, CoinManager& coins) {
  engine::GameObject& page = CoverPage(parts, "m_gameOverPage", kDim);
  engine::Transform* card = Card(parts, "gameOverCard", {900, 760}, page);
  Caption(parts, "gameOverTitle", {760, 110}, {0, 280}, card, 64);
  // Labels stand on the right at 170 and their values on the left at -170, the order of
  // right-to-left reading; the three lines are 95 apart, at 175, 80 and -15.
  Caption(parts, "servedLabel", {360, 90}, {170, 175}, card, 44);
  core.m_servedText = &Caption(parts, "servedText", {360, 90}, {-170, 175}, card, 44);
  // One label serves twice: it is the caption's first text and also the format the core keeps for
  // the served count.
  core.servedFormat = parts.Label("servedText");
  Caption(parts, "takingsLabel", {360, 90}, {170, 80}, card, 44);
  core.m_endCoinText = &Number(parts, "m_endCoinText", {300, 100}, {-170, 80}, card);
  Caption(parts, "balanceLabel", {360, 90}, {170, -15}, card, 44);
  // The balance belongs to CoinManager, while the takings above belong to the core, so the two
  // figures are updated by different objects.
  coins._coinText = &Number(parts, "balanceText", {300, 100}, {-170, -15}, card);
  OnClick(LabelledButton(parts, "backToTownButton", {600, 120}, {0, -145}, card), core,
          &FastFood::Core::GoCity);
  // Another day uses the same OnRestart as the pause page's restart button; a change there affects
  // both.
  OnClick(LabelledButton(parts, "anotherDayButton", {600, 120}, {0, -280}, card), core,
          &FastFood::Core::OnRestart);
  core.m_gameOverPage = &page;
}

}  // namespace

// The timer, the takings and the pause control, above the menu.
void BuildMarketBar(const SceneParts& parts, FastFood::Core& core) {
  // The bar's background comes first, so that the icons, figures and pause button are drawn over
  // it.
  Panel(parts, "bar", {940, 130}, {1460, 1010}, engine::Color::White());
  Panel(parts, "timerIcon", {90, 90}, {1630, 1010}, engine::Color::White());
  // With no parent the position is in screen units, like that of the panels around it, and not
  // relative to the bar.
  core.m_timerText = &Number(parts, "m_timerText", {150, 90}, {1530, 1010}, nullptr);
  Panel(parts, "coinIcon", {80, 80}, {1340, 1010}, engine::Color::White());
  core.m_coinText = &Number(parts, "m_coinText", {200, 90}, {1210, 1010}, nullptr);
  OnClick(PictureButton(parts, "pauseButton", {130, 120}, {1840, 1010}), core,
          &FastFood::Core::OnPauseClick);
}

// Pages come last: each covers the shop, and the pointer, while it shows.
void BuildMarketPages(const SceneParts& parts, FastFood::Core& core, CoinManager& coins) {
  BuildGameOverPage(parts, core, coins);
  BuildPausePage(parts, core);
  BuildTutorialPage(parts, core);
  // The fade is a cover like the others, so it also takes the pointer while it is active; the core
  // keeps its Image to work on.
  engine::GameObject& fade = CoverPage(parts, "fadeImage", engine::Color::Black());
  core.fadeImage = fade.GetComponent<engine::Image>();
}
