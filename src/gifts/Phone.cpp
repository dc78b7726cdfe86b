/*
 * Edits the dialled number and hands it on. The handlers change screenText, and ShowScreen must
 * follow each change to bring shownText up to date. Opening and closing the phone both close the
 * gift window.
 */
#include "gifts/Phone.h"

#include "gifts/GiftsWindow.h"
#include "platform/PersianDigits.h"
#include "platform/World.h"

namespace Norvane {

void Phone::Start() {
  SetScreen({});
}

void Phone::Activate() {
  if (giftsWindow) giftsWindow->Deactivate();
  SetScreen({});
  if (root) root->SetActive(true);
}

// The gift window shows over the phone and is its part: it never stays open alone.
void Phone::Deactivate() {
  if (giftsWindow) giftsWindow->Deactivate();
  if (root) root->SetActive(false);
}

void Phone::KeypadButton_Click(std::string_view character) {
  if (!screenText) return;
  // The size is in bytes, which equals keys because they are ASCII; a 21st key is logged and
  // ignored without a sound.
  if (screenText->text.size() >= kScreenLength) {
    world().log().Info("screen is full");
    return;
  }
  screenText->text += character;
  ShowScreen();
  if (dialButtonSoundEffect) dialButtonSoundEffect->pitch = PitchOf(character);
  PlayKey();
}

void Phone::BackSpaceButton_Click() {
  if (!screenText || screenText->text.empty()) return;
  screenText->text.pop_back();
  ShowScreen();
  // Only keypad keys set the pitch, so this sounds like the last one pressed.
  PlayKey();
}

void Phone::ResetButton_Click() {
  SetScreen({});
  PlayKey();
}

void Phone::DialButton_Click() {
  if (!screenText) return;
  // A copy, so a handler that clears the screen does not alter the number it was given.
  const std::string number = screenText->text;
  if (number.starts_with('*')) {
    if (giftsWindow) giftsWindow->Activate(number);
  } else if (!OnDial.empty()) {
    OnDial.Invoke(number);
  }
}

float Phone::PitchOf(std::string_view character) {
  const char c = character.empty() ? '*' : character.front();
  // "7" gives 0.85 + 0.015 * 7 = 0.955; an empty string is treated as "*".
  return c >= '0' && c <= '9' ? 0.85f + 0.015f * (c - '0') : 0.85f;
}

void Phone::SetScreen(std::string text) {
  if (screenText) screenText->SetText(std::move(text));
  ShowScreen();
}

void Phone::ShowScreen() {
  if (shownText) shownText->SetText(engine::PersianDigits(screenText ? screenText->text : ""));
}

void Phone::PlayKey() {
  if (dialButtonSoundEffect) dialButtonSoundEffect->Play();
}

}  // namespace Norvane
