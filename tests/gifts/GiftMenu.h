#pragma once

#include <string>
#include <string_view>

#include "gifts/GiftSection.h"
#include "gifts/GiftsWindow.h"
#include "gifts/Phone.h"
#include "support/Town.h"

// Presses a shown button of the active scene by its object's name, and runs one frame.
bool PressNamed(engine::World& world, std::string_view name);
bool ShownNamed(const engine::World& world, std::string_view name);

// The real menu scene from the shipped content, started, with its gift chain at hand. The
// HTTP client is the test world's scripted one unless a test gives the world another.
class GiftMenu : public Town {
 public:
  explicit GiftMenu(engine::Http* network = nullptr);

  // Presses a shown button as a player would; false when it is hidden or not pressable.
  bool Press(std::string_view name);
  // Presses the keypad key of each character in turn.
  void Type(std::string_view keys);
  // Opens the phone from the menu, types the code and dials.
  void Dial(std::string_view code);
  bool Shown(std::string_view name) const;

  Norvane::Phone& phone() const { return *phone_; }
  Norvane::GiftsWindow& window() const { return *window_; }
  Norvane::GiftSection& card() const { return *card_; }
  int coins() const { return store.GetInt("Coins"); }
  std::string counter() const;
  std::string screen() const { return phone_->screenText->text; }
  std::string shownScreen() const { return phone_->shownText->text; }

 private:
  Norvane::Phone* phone_;
  Norvane::GiftsWindow* window_;
  Norvane::GiftSection* card_;
};
