#pragma once

#include <sstream>

#include "autoplay/Autoplay.h"
#include "platform/sdl/PointerRouter.h"
#include "support/Town.h"

// The bot on a test world: its transcript kept in memory, its pointer routed onto the
// interface as the front end routes a real one, a quick reader of lines.
struct BotRun {
  explicit BotRun(Town& town, autoplay::Autoplay::Settings settings = Quick())
      : town(town), bot(town.world, town.content(), transcript, settings) {}

  static autoplay::Autoplay::Settings Quick() {
    autoplay::Autoplay::Settings s;
    s.readingSeconds = 0.05;
    return s;
  }

  // Steps the world until the bot stops by itself (true) or `seconds` of game time pass.
  bool Play(double seconds) {
    const double end = town.world.unscaledTime() + seconds;
    while (town.world.unscaledTime() < end) {
      if (!bot.Drive(router)) return true;
      town.world.Step(TestWorld::kFrame);
    }
    return false;
  }

  Town& town;
  std::ostringstream out;
  autoplay::Transcript transcript{out};
  autoplay::Autoplay bot;
  engine::sdl::PointerRouter router{town.world};
};
