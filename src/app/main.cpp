#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/TownGame.h"
#include "content/ContentCheck.h"
#include "platform/SavePath.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/MixerAudio.h"

namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;

std::filesystem::path ContentDir(const CommandLine& options) {
  return options.contentDir ? std::filesystem::path(*options.contentDir)
                            : std::filesystem::path(TOWN_CONTENT_DIR);
}

// The start-up scene, or the one the command line names.
void StartGame(TownGame& game, const CommandLine& options) {
  if (options.scene)
    game.world().LoadScene(*options.scene);
  else
    game.Start();
}

int RunHeadless(TownGame& game, const CommandLine& options) {
  StartGame(game, options);
  game.RunFrames(options.frames.value_or(0), kHeadlessFrame);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedCommandLine parsed =
      ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "town: " << parsed.error << "\n" << UsageText();
    return 2;
  }
  const CommandLine& options = parsed.options;
  if (options.help) {
    std::cout << UsageText();
    return 0;
  }
  if (options.checkContent)
    return RunContentCheck(options.checkContent->empty()
                               ? ContentDir(options)
                               : std::filesystem::path(*options.checkContent),
                           std::cout);

  // The window plays sound; a screenshot keeps the simulated clock and needs no display.
  std::optional<engine::sdl::SdlSession> sdl;
  if (!options.headless || options.screenshot) {
    sdl.emplace(options.screenshot.has_value());
    if (!sdl->ok()) {
      std::cerr << "town: " << sdl->error() << "\n";
      return 1;
    }
  }
  const bool windowed = sdl && !options.screenshot;
  std::string error;
  TownGameSettings settings{
      ContentDir(options),
      options.savePath ? std::filesystem::path(*options.savePath) : engine::DefaultSavePath(),
      windowed ? std::make_unique<engine::sdl::MixerAudio>() : nullptr};
  std::unique_ptr<TownGame> game = TownGame::Create(std::move(settings), error);
  if (!game) {
    std::cerr << error << "town: the game's content could not be loaded\n";
    return 1;
  }
  if (!game->saveNotice().empty()) std::cerr << game->saveNotice() << "\n";
  if (options.scene && !game->world().HasScene(*options.scene)) {
    std::cerr << "town: there is no scene named " << *options.scene << "\n";
    return 2;
  }
  if (!sdl) return RunHeadless(*game, options);
  StartGame(*game, options);
  if (options.screenshot)
    return engine::sdl::RunScreenshot(game->world(), *options.screenshot, options.after);
  return engine::sdl::RunWindow(game->world());
}
