/*
 * Drives the menu scene by the names of its objects, so that tests act through buttons as a player
 * does. The constructor opens the scene, runs a frame and finds the phone, window and card,
 * throwing if one is missing. Press and Shown hand over to free functions that take a world, which
 * lets a test without a GiftMenu use them too.
 */
#include "gifts/GiftMenu.h"

#include <stdexcept>

#include "economy/CoinManager.h"
#include "flow/SceneNames.h"
#include "platform/Button.h"
#include "platform/World.h"

GiftMenu::GiftMenu(engine::Http* network) : Town(ContentDir(), {}, network) {
  Open(scenes::kMenu);
  Step();
  phone_ = world.FindObjectOfType<Norvane::Phone>(true);
  window_ = world.FindObjectOfType<Norvane::GiftsWindow>(true);
  card_ = world.FindObjectOfType<Norvane::GiftSection>(true);
  if (!phone_ || !window_ || !card_) throw std::runtime_error("the menu has no gift chain");
}

namespace {

engine::GameObject* Named(const engine::World& world, std::string_view name) {
  for (const auto& go : world.activeScene()->objects())
    if (go->name == name) return go.get();
  return nullptr;
}

}  // namespace

bool PressNamed(engine::World& world, std::string_view name) {
  engine::GameObject* go = Named(world, name);
  engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr;
  const bool pressed = button && button->Press();
  // The frame runs even when nothing was pressed, so a failed press still moves the world on.
  world.Step(TestWorld::kFrame);
  return pressed;
}

bool ShownNamed(const engine::World& world, std::string_view name) {
  const engine::GameObject* go = Named(world, name);
  return go && go->activeInHierarchy();
}

bool GiftMenu::Shown(std::string_view name) const {
  return ShownNamed(world, name);
}

bool GiftMenu::Press(std::string_view name) {
  return PressNamed(world, name);
}

void GiftMenu::Type(std::string_view keys) {
  for (char key : keys) Press("key" + std::string(1, key));
}

void GiftMenu::Dial(std::string_view code) {
  // Opening the phone clears its screen, so a code dialled second isn't appended to the first.
  Press("giftButton");
  Type(code);
  Press("phoneDial");
}

std::string GiftMenu::counter() const {
  return CoinManager::Instance->_coinText->text;
}
