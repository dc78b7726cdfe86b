#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/TownGame.h"
#include "content/ContentCheck.h"
#include "platform/SavePath.h"

namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;

std::filesystem::path ContentDir(const CommandLine& options) {
  return options.contentDir ? std::filesystem::path(*options.contentDir)
                            : std::filesystem::path(TOWN_CONTENT_DIR);
}

int RunHeadless(TownGame& game, const CommandLine& options) {
  game.Start();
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

  std::string error;
  TownGameSettings settings{
      ContentDir(options),
      options.savePath ? std::filesystem::path(*options.savePath) : engine::DefaultSavePath(),
      nullptr};
  std::unique_ptr<TownGame> game = TownGame::Create(std::move(settings), error);
  if (!game) {
    std::cerr << error << "town: the game's content could not be loaded\n";
    return 1;
  }
  if (!game->saveNotice().empty()) std::cerr << game->saveNotice() << "\n";
  return RunHeadless(*game, options);
}
