#include <unistd.h>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/PathChecks.h"
#include "app/TownGame.h"
#include "app/WindowLoader.h"
#include "app/scenes/TownScenes.h"
#include "autoplay/Autoplay.h"
#include "autoplay/ScreenPlayer.h"
#include "content/ContentCheck.h"
#include "platform/InputScript.h"
#include "platform/SavePath.h"
#include "platform/StopSignal.h"
#include "platform/sdl/DrawnFrame.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sqlite/StoreFiles.h"

namespace {

namespace fs = std::filesystem;

constexpr double kHeadlessFrame = 1.0 / 60.0;

fs::path ContentDir(const CommandLine& options) {
  if (options.checkContent && !options.checkContent->empty()) return *options.checkContent;
  return options.contentDir ? fs::path(*options.contentDir) : fs::path(TOWN_CONTENT_DIR);
}

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
  return out;
}

// Why the files the run will use or write cannot serve, before anything starts.
std::string RefusedPaths(const CommandLine& options) {
  // Only what is recognisably a saved game at a path the player named may be moved aside.
  if (options.savePath)
    if (std::string refused = engine::RefusedSavePath(*options.savePath); !refused.empty())
      return "--save " + refused + "; nothing was changed";
  if (options.screenshot)
    if (std::string refused = RefusedOutputPath(*options.screenshot); !refused.empty())
      return "--screenshot " + *options.screenshot + ": " + refused;
  if (options.flushReport)
    if (std::string refused = RefusedOutputPath(*options.flushReport); !refused.empty())
      return "--flush-report " + *options.flushReport + ": " + refused;
  return {};
}

// The start-up scene, or the one the command line names.
void StartGame(TownGame& game, const CommandLine& options) {
  if (options.scene)
    game.world().LoadScene(*options.scene);
  else
    game.Start();
}

// `front` is null for a headless run.
int Play(TownGame& game, const CommandLine& options, const engine::InputScript* input,
         engine::sdl::WindowFrontEnd* front) {
  StartGame(game, options);
  engine::World& world = game.world();
  engine::sdl::RunLimits limits;
  limits.frames = options.frames;
  limits.input = input;
  switch (options.mode()) {
    case RunMode::Screenshot:
      return front->RunScreenshot(world, *options.screenshot, options.after.value_or(0), input);
    case RunMode::Headless: {
      const int status = engine::sdl::RunHeadless(world, limits, kHeadlessFrame);
      const engine::Scene* scene = world.activeScene();
      std::cout << "town: played " << world.frameCount() << " frames headless ("
                << world.unscaledTime() << " s of game time), ending in the scene "
                << (scene ? scene->name() : "(none)") << "\n";
      return status;
    }
    default:
      return front->RunWindow(world, kGameTitle, limits);
  }
}

// The autoplay shows itself in a window when there is a display to open one on.
bool AutoplayInWindow(const CommandLine& options) {
  return options.mode() == RunMode::Autoplay && !options.headless &&
         engine::sdl::DisplayAvailable();
}

// How an autoplay run ended: 3 when the bot gave up, 4 when it was stopped before the end.
template <class Bot>
int AutoplayStatus(TownGame& game, int status, const Bot& bot) {
  std::cerr << "town: autoplay played " << game.world().frameCount() << " frames ("
            << static_cast<long>(game.world().unscaledTime()) << " s of game time)\n";
  if (status != 0) return status;
  if (bot.status() == 1) {
    std::cerr << "town: " << bot.failure();
    return 3;
  }
  if (!bot.finished()) {
    std::cerr << "town: the autoplay was stopped before the story's end\n";
    return 4;
  }
  return 0;
}

// Plays the story to its end with the bot, the transcript on stdout; in a window when there
// is a `front`.
int Autoplay(TownGame& game, const CommandLine& options, engine::sdl::WindowFrontEnd* front) {
  game.Start();
  autoplay::Transcript transcript(std::cout);
  autoplay::Autoplay bot(game.world(), game.content(), transcript, {});
  engine::sdl::RunLimits limits;
  limits.drive = [&bot](engine::sdl::PointerRouter& pointer) { return bot.Drive(pointer); };
  limits.speed = options.speed.value_or(front ? 1 : 0);
  const int status = front ? front->RunWindow(game.world(), kGameTitle, limits)
                           : engine::sdl::RunHeadless(game.world(), limits, kHeadlessFrame);
  return AutoplayStatus(game, status, bot);
}

// The bot that sees only the screen: the front end writes down each frame it draws (offscreen
// when headless, one frame in four) and the bot decides from that alone.
int AutoplayAsPlayer(TownGame& game, const CommandLine& options, engine::sdl::WindowFrontEnd& front,
                     bool window) {
  game.Start();
  autoplay::Transcript transcript(std::cout);
  engine::sdl::DrawnFrame frame;
  const fs::path shot =
      fs::temp_directory_path() / ("town-stuck-" + std::to_string(getpid()) + ".png");
  autoplay::ScreenPlayer bot(frame, transcript, {}, shot);
  engine::sdl::RunLimits limits;
  limits.drive = [&bot, &game](engine::sdl::PointerRouter& pointer) {
    return bot.Drive(pointer, game.world().unscaledTime());
  };
  limits.record = &frame;
  limits.lookEvery = autoplay::ScreenPlayer::kLookEvery;
  limits.speed = options.speed.value_or(1);
  limits.keepLastFrame = [&bot, shot]() -> std::optional<fs::path> {
    if (bot.status() == 1) return shot;
    return std::nullopt;
  };
  const int status = window ? front.RunWindow(game.world(), kGameTitle, limits)
                            : front.RunOffscreen(game.world(), limits, kHeadlessFrame);
  return AutoplayStatus(game, status, bot);
}

// The checker with the front end's eyes: pictures decoded, lines set in their boxes (so it
// loads the window module, offscreen).
int CheckContent(const fs::path& dir) {
  std::string error;
  const std::unique_ptr<engine::sdl::WindowFrontEnd> front = LoadWindowFrontEnd(error);
  if (!front) {
    std::cerr << "town: " << error << "\n";
    return 1;
  }
  content::CheckTools tools{[&](const fs::path& file) { return front->PictureProblem(file); },
                            nullptr};
  if (front->Start(true).empty())
    tools.textFits = [&](std::string_view text, const content::TextBox& box) {
      return front->TextFits(text, box.width, box.height, box.fontSize);
    };
  return RunContentCheck(dir, std::cout, tools);
}

// The window front end, started, for a run that opens a window or takes a screenshot.
std::unique_ptr<engine::sdl::WindowFrontEnd> OpenFrontEnd(bool offscreen) {
  std::string error;
  std::unique_ptr<engine::sdl::WindowFrontEnd> front = LoadWindowFrontEnd(error);
  if (front) error = front->Start(offscreen);
  if (!error.empty()) {
    std::cerr << "town: " << error << "\n";
    return nullptr;
  }
  return front;
}

// Runs the game the options ask for; the game is gone (and its store flushed) on return.
int Run(const CommandLine& options, const engine::InputScript* input) {
  // The window plays sound; a screenshot keeps the simulated clock and needs no display.
  if (options.mode() == RunMode::Window && !engine::sdl::DisplayAvailable()) {
    std::cerr << "town: there is no display to open a window on (DISPLAY and WAYLAND_DISPLAY "
                 "are not set); play with --headless, or see the game with --screenshot FILE\n";
    return 1;
  }
  // Made before the game, so that SDL ends after it.
  std::unique_ptr<engine::sdl::WindowFrontEnd> front;
  const bool window = options.mode() == RunMode::Window || AutoplayInWindow(options);
  if (window || options.mode() == RunMode::Screenshot || options.asPlayer) {
    front = OpenFrontEnd(!window);
    if (!front) return 1;
  }
  std::string error;
  TownGameSettings settings{
      ContentDir(options),
      options.savePath ? fs::path(*options.savePath) : engine::DefaultSavePath(),
      window ? front->MakeAudio() : nullptr,
      engine::DefaultLogPath(),
      options.verbose,
      options.flushReport,
      options.seed};
  std::unique_ptr<TownGame> game = TownGame::Create(std::move(settings), error);
  if (!game) {
    std::cerr << error << "town: the game's content has errors; it cannot start\n";
    return 1;
  }
  if (!game->saveNotice().empty()) std::cerr << game->saveNotice() << "\n";
  if (options.scene && !game->world().HasScene(*options.scene)) {
    std::cerr << "town: there is no scene named " << *options.scene << "; the scenes are "
              << Joined(game->world().SceneNames()) << "\n";
    return 2;
  }
  if (options.mode() == RunMode::Autoplay && options.asPlayer)
    return AutoplayAsPlayer(*game, options, *front, window);
  if (options.mode() == RunMode::Autoplay) return Autoplay(*game, options, front.get());
  return Play(*game, options, input, front.get());
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedCommandLine parsed =
      ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "town: " << parsed.error << " (town --help lists the options)\n";
    return 2;
  }
  const CommandLine& options = parsed.options;
  if (options.help) {
    std::cout << UsageText(TownSceneNames());
    return 0;
  }
  if (const std::string refused = RefusedContentFolder(ContentDir(options)); !refused.empty()) {
    std::cerr << "town: " << refused << "\n";
    return 2;
  }
  if (options.checkContent) return CheckContent(ContentDir(options));
  if (const std::string refused = RefusedPaths(options); !refused.empty()) {
    std::cerr << "town: " << refused << "\n";
    return 2;
  }
  engine::CatchStopSignals();  // from here on a stop must flush the store
  std::optional<engine::InputScript> input;
  if (options.input) {
    std::string error;
    input = engine::InputScript::Load(*options.input, error);
    if (!input) {
      std::cerr << "town: " << error << "\n";
      return 2;
    }
  }
  const int status = Run(options, input ? &*input : nullptr);
  if (engine::StopSignal())
    std::cerr << "town: stopped by signal " << engine::StopSignal() << "; progress is saved\n";
  return status;
}
