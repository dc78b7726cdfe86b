#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "fastfood/Item.h"
#include "platform/sdl/PointerRouter.h"
#include "support/Town.h"

namespace FastFood {
class Cashier;
class Core;
class Customers;
}  // namespace FastFood

// The real "Market" scene on a test world, played with the finger: taps go through the
// front end's pointer routing, so a page that covers a control really keeps it from the tap.
class Market : public Town {
 public:
  // A shop visited before (no tutorial) holding `coins`.
  static constexpr int kCoins = 500;

  Market();
  explicit Market(std::shared_ptr<engine::MemoryDisk> disk);

  // Opens "Market" from the town the way the town does, without its black-page wait.
  void OpenMarket();
  void SetVisited();

  FastFood::Core& core() const;
  FastFood::Customers& customers() const;
  FastFood::Cashier& cashier() const;

  // A finger's press and release on the centre of the named element (or of `element`).
  void TapOn(std::string_view name);
  void TapOn(const engine::GameObject& element);
  void TapAt(engine::Vector2 at);
  // Brings the item's page up through its tab and taps its entry.
  void Serve(const FastFood::Item& item);
  // The item wanted now; null while there is none.
  const FastFood::Item* Wanted() const;
  // Waits for the board, then serves every item of the order; returns its price.
  int ServeOrder();
  // A menu item other than `item`.
  const FastFood::Item& OtherThan(const FastFood::Item& item) const;
  const FastFood::Item& ItemNamed(std::string_view name) const;
  std::string Shown(std::string_view textObject) const;
  bool Showing(std::string_view name) const;
  int LogCount(std::string_view prefix) const;

 private:
  engine::sdl::PointerRouter router_{world};
};
