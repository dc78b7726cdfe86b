// The game in a web page: the page's query is the command line (?autoplay&speed=4 is
// --autoplay --speed 4), the content is packed at /content and the saved game is kept in the
// browser's storage at /save. Only a window's runs make sense here: play and the autoplay.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/TownGame.h"
#include "autoplay/Autoplay.h"
#include "platform/sdl/WindowFrontEnd.h"
#include "platform/web/PageRun.h"

// Has C linkage, so its name is not mangled. The caller takes ownership of what it returns.
extern "C" engine::sdl::WindowFrontEnd* town_make_window_front_end();

namespace {

constexpr const char* kContentDir = "/content";
constexpr const char* kSavePath = "/save/save.db";

// Everything lives as long as the page.
struct Page {
  std::unique_ptr<engine::sdl::WindowFrontEnd> front;  // first, so that SDL ends last
  std::unique_ptr<TownGame> game;
  std::unique_ptr<autoplay::Transcript> transcript;
  std::unique_ptr<autoplay::Autoplay> bot;
};

// Set once in main and not deleted, so it is still valid after main returns. The autoplay's
// callbacks capture nothing and reach the bot through it, which is why it must be set before they
// can run.
Page* page = nullptr;

std::string Refused(const CommandLine& options) {
  // Judges by the resulting mode, so --screenshot, --check-content and a plain --headless are
  // turned away here.
  if (options.mode() != RunMode::Window && options.mode() != RunMode::Autoplay)
    return "a web page can play or autoplay only";
  // These options name files or folders of a machine, and the page uses its fixed paths instead.
  if (options.savePath || options.contentDir || options.input || options.flushReport)
    return "a web page has its own content and saved game";
  return {};
}

void AutoplayEnded(int) {
  const autoplay::Autoplay& bot = *page->bot;
  // A failure is told first, with the bot's own text. A run that ended with neither a failure nor
  // the story's end, such as one cut short by --frames, prints nothing.
  if (bot.status() == 1)
    std::cerr << "town: " << bot.failure();
  else if (bot.finished())
    std::cout << "town: the autoplay played the story to its end\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Skips argv[0], the program's name, which the parser would report as an unknown option.
  const ParsedCommandLine parsed =
      ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "town: " << parsed.error << "\n";
    // Arguments that cannot be used give 2; a start that fails later gives 1.
    return 2;
  }
  const CommandLine& options = parsed.options;
  if (const std::string refused = Refused(options); !refused.empty()) {
    std::cerr << "town: " << refused << "\n";
    return 2;
  }
  page = new Page;
  page->front.reset(town_make_window_front_end());
  // The front end has to be running before the game is created, because the game's sound is made
  // from it below.
  if (const std::string error = page->front->Start(false); !error.empty()) {
    std::cerr << "town: " << error << "\n";
    return 1;
  }
  TownGameSettings settings;
  settings.contentDir = kContentDir;
  settings.savePath = kSavePath;
  settings.audio = page->front->MakeAudio();
  settings.verbose = options.verbose;
  settings.seed = options.seed;
  std::string error;
  // The settings are moved because they own the audio, which cannot be copied. They must not be
  // used after this.
  page->game = TownGame::Create(std::move(settings), error);
  if (!page->game) {
    std::cerr << error << "town: the game's content has errors; it cannot start\n";
    return 1;
  }
  if (!page->game->saveNotice().empty()) std::cerr << page->game->saveNotice() << "\n";
  TownGame& game = *page->game;
  engine::sdl::RunLimits limits;
  limits.frames = options.frames;
  // An unknown scene name is no error here: the page opens the start-up scene instead.
  if (options.scene && game.world().HasScene(*options.scene))
    game.world().LoadScene(*options.scene);
  else
    game.Start();
  // Does nothing by default, so that ordinary play also has something to call at its end.
  std::function<void(int)> ended = [](int) {};
  if (options.autoplay) {
    // The transcript comes first because the bot is given a reference to it.
    page->transcript = std::make_unique<autoplay::Transcript>(std::cout);
    page->bot = std::make_unique<autoplay::Autoplay>(
        game.world(), game.content(), *page->transcript, autoplay::Autoplay::Settings{});
    limits.drive = [](engine::sdl::PointerRouter& pointer) { return page->bot->Drive(pointer); };
    // Game time runs at the pace of real time unless --speed says otherwise. The parser has
    // already refused --speed without --autoplay, so ordinary play needs no such line.
    limits.speed = options.speed.value_or(1);
    ended = AutoplayEnded;
  }
  engine::web::RunInPage(game.world(), kGameTitle, std::move(limits), std::move(ended));
  return 0;
}
