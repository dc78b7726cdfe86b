/*
 * Builds the menu's gift feature and links its pieces into a chain: the gift button activates the
 * fetcher, which refers to the phone, which refers to the gift window, which refers to the card.
 * The phone, window and card components sit on holder objects and are given a separate panel as
 * their root, so a panel can be hidden while its component stays active. Links between them are
 * set last, once both ends exist. Captions come from the layout's labels, and presses are
 * forwarded to the components' click methods.
 */
#include "app/scenes/MenuGifts.h"

#include <string>
#include <string_view>

#include "app/scenes/Widgets.h"
#include "flow/TextZoom.h"
#include "gifts/FetchGifts.h"
#include "gifts/GiftSection.h"
#include "gifts/GiftsWindow.h"
#include "gifts/Phone.h"
#include "platform/AudioSource.h"
#include "platform/Image.h"
#include "platform/PersianDigits.h"
#include "platform/RtlText.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace {

constexpr engine::Color kInk{0.2f, 0.13f, 0.08f, 1};

// The widget's name is also the key of its caption, so a name missing from the layout's labels
// gives an empty text rather than an error.
engine::RtlText& Label(const SceneParts& parts, std::string_view name, engine::Vector2 size,
                       engine::Vector2 at, engine::Transform* parent, float fontSize = 40) {
  engine::RtlText& text = parts.Widget(name, size, at, parent).AddComponent<engine::RtlText>();
  text.SetText(parts.Label(name));
  text.alignment = engine::TextAlignment::Center;
  text.color = kInk;
  text.fontSize = fontSize;
  return text;
}

// Takes the presses that the panel's own buttons, made after it, do not: none reaches the
// buttons beneath the panel.
void Shield(const SceneParts& parts, std::string_view name, engine::Vector2 size,
            engine::Transform* panel) {
  parts.Widget(name, size, {0, 0}, panel).AddComponent<engine::Button>();
}

// Keys are placed about the body's centre, 175 apart across and 130 down: "5" is row 1, column 1,
// so it lands at (0, 120). The last key row is at y -140, and the three command buttons follow at
// -280.
void BuildDialPad(const SceneParts& parts, Norvane::Phone& phone, engine::Transform* body) {
  static constexpr const char* kKeys[4][3] = {
      {"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"*", "0", "#"}};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 3; ++column) {
      const std::string character = kKeys[row][column];
      engine::GameObject& go =
          StyledPanel(parts, "key" + character, {160, 110},
                      {-175.0f + 175 * column, 250.0f - 130 * row}, body, "ui/button");
      // "*" and "#" are drawn from the Latin face: a plain text, as the screen's
      engine::Text& label = go.AddComponent<engine::Text>();
      // The face shows a Persian digit, but the handler below captures the Latin character. The
      // phone thus receives "5" whatever the key looks like, and code that compares dialled text
      // must expect Latin digits.
      label.SetText(engine::PersianDigits(character));
      label.fontSize = 56;
      go.AddComponent<engine::Button>().onClick.Subscribe(
          [ref = engine::Ref<Norvane::Phone>(phone), character] {
            // The handler holds a Ref and tests it, so a press does nothing once the Ref no longer
            // refers to a phone.
            if (ref) ref->KeypadButton_Click(character);
          });
    }
  }
  using P = Norvane::Phone;
  OnClick(LabelledButton(parts, "phoneBackSpace", {160, 110}, {-175, -280}, body), phone,
          &P::BackSpaceButton_Click);
  OnClick(LabelledButton(parts, "phoneDial", {160, 110}, {0, -280}, body), phone,
          &P::DialButton_Click);
  OnClick(LabelledButton(parts, "phoneReset", {160, 110}, {175, -280}, body), phone,
          &P::ResetButton_Click);
  OnClick(LabelledButton(parts, "phoneClose", {510, 90}, {0, -410}, body), phone,
          &P::CloseButton_Click);
}

Norvane::Phone& BuildPhone(const SceneParts& parts, engine::GameObject& holder) {
  Norvane::Phone& phone = holder.AddComponent<Norvane::Phone>();
  engine::GameObject& body = StyledPanel(parts, "phone", {620, 1000}, {960, 540});
  phone.root = &body;
  // Must come before the screen and keys: siblings made later lie above it, and a shield made last
  // would take the presses meant for the keys.
  Shield(parts, "phoneShield", {620, 1000}, &body.transform());
  engine::GameObject& screen =
      StyledPanel(parts, "phoneScreen", {510, 120}, {0, 400}, &body.transform(), "ui/hint");
  // The dialled code itself is kept out of sight; the player reads it in Persian digits.
  engine::GameObject& code = parts.Widget("phoneCode", {510, 120}, {0, 0}, &screen.transform());
  code.SetActive(false);
  phone.screenText = &code.AddComponent<engine::Text>();
  engine::Text& digits = screen.AddComponent<engine::Text>();
  digits.fontSize = 64;
  digits.color = kInk;
  phone.shownText = &digits;
  // The source is on the holder, not on the body, so hiding the phone's body does not deactivate
  // the object that plays the key sound.
  engine::AudioSource& sound = holder.AddComponent<engine::AudioSource>();
  if (const content::SceneObject* o = parts.Find("dialButtonSoundEffect"); o && !o->clip.empty())
    sound.clip = holder.world().resources().LoadAudioClip(o->clip);
  phone.dialButtonSoundEffect = &sound;
  BuildDialPad(parts, phone, &body.transform());
  return phone;
}

// The component goes on the holder, while its panel becomes a child of the window's panel. Hiding
// the window therefore hides the card, yet leaves the card's component active.
Norvane::GiftSection& BuildCard(const SceneParts& parts, engine::GameObject& holder,
                                engine::Transform* window) {
  Norvane::GiftSection& card = holder.AddComponent<Norvane::GiftSection>();
  engine::GameObject& root =
      StyledPanel(parts, "giftCard", {820, 560}, {0, -20}, window, "ui/paper");
  card.root = &root;
  // Reuses the picture that StyledPanel put on the panel, so the frame can be changed through the
  // card without adding a second image.
  card.frameImage = root.GetComponent<engine::Image>();
  engine::GameObject& icon = parts.Widget("giftIcon", {180, 180}, {0, 150}, &root.transform());
  card.itemImage = &icon.AddComponent<engine::Image>();
  card.itemNameText = &Label(parts, "giftItemName", {760, 80}, {0, 15}, &root.transform(), 48);
  // A plain text, unlike the item name above, and no label is read for it; it stays without
  // content until something writes to reasonText.
  engine::Text& reason = parts.Widget("giftReason", {760, 150}, {0, -95}, &root.transform())
                             .AddComponent<engine::Text>();
  reason.fontSize = 34;
  reason.color = kInk;
  card.reasonText = &reason;
  OnClick(LabelledButton(parts, "giftCollect", {320, 100}, {0, -220}, &root.transform()), card,
          &Norvane::GiftSection::CollectButton_Click);
  return card;
}

Norvane::GiftsWindow& BuildWindow(const SceneParts& parts, engine::GameObject& holder) {
  Norvane::GiftsWindow& window = holder.AddComponent<Norvane::GiftsWindow>();
  engine::GameObject& root =
      StyledPanel(parts, "giftsWindow", {900, 760}, {960, 540}, nullptr, "ui/paper");
  TextZoom& zoom = root.AddComponent<TextZoom>();
  // The zoomed part is this screen-level panel itself, so the origin repeats its position. The
  // settings and new-game pages instead zoom a box at {0, 0} inside a full-screen panel and leave
  // the origin at its default.
  zoom.origin = {960, 540};
  zoom.parts = {&root};
  engine::Transform* at = &root.transform();
  window.root = &root;
  Shield(parts, "giftsWindowShield", {900, 760}, at);
  // This text, the "none" notice and the error section all occupy the middle of the window, so
  // they would be drawn over one another if shown together. Each is handed over as a separate
  // object that can be switched by itself.
  window.downloadingIndicator =
      &Label(parts, "giftsDownloading", {800, 100}, {0, 40}, at).gameObject();
  window.noGiftsNotice = &Label(parts, "giftsNone", {800, 100}, {0, 40}, at).gameObject();
  engine::GameObject& error = parts.Widget("giftsError", {800, 400}, {0, 20}, at);
  window.errorSection = &error;
  window.errorText = &Label(parts, "giftsErrorText", {780, 160}, {0, 80}, &error.transform());
  OnClick(LabelledButton(parts, "giftsRetry", {320, 100}, {0, -110}, &error.transform()), window,
          &Norvane::GiftsWindow::RetryButton_Click);
  engine::Button& close = LabelledButton(parts, "giftsClose", {200, 80}, {320, 320}, at);
  window.closeButton = &close.gameObject();
  OnClick(close, window, &Norvane::GiftsWindow::CloseButton_Click);
  return window;
}

}  // namespace

// The gift feature's components sit on objects that stay active, so that they start with
// the menu; what they show and hide are their panels. The chain's handler subscribes to the
// card before the window's, as it is created first.
void BuildMenuGifts(const SceneParts& parts) {
  engine::Scene& scene = parts.scene();
  Norvane::FetchGifts& fetch = scene.CreateObject("fetchGifts").AddComponent<Norvane::FetchGifts>();
  fetch.Configure(parts.content().gifts);
  OnClick(LabelledButton(parts, "giftButton", {480, 140}, {960, 250}), fetch,
          &Norvane::FetchGifts::Activate);
  // The phone is made before the window, so the window is on top where the two overlap. Neither
  // builder can make the link between them, because the window does not exist yet when the phone
  // is built.
  Norvane::Phone& phone = BuildPhone(parts, scene.CreateObject("phoneControl"));
  Norvane::GiftsWindow& window = BuildWindow(parts, scene.CreateObject("giftsControl"));
  engine::GameObject& card = scene.CreateObject("giftCardControl");
  window.giftSection = &BuildCard(parts, card, &window.root->transform());
  phone.giftsWindow = &window;
  fetch.phone = &phone;
  // Both are switched off separately: the card has its own flag, so showing the window later does
  // not bring up the card with it.
  window.root->SetActive(false);
  window.giftSection->root->SetActive(false);
}
