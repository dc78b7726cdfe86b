/*
 * Builds the game in order of dependence: content is loaded and checked first, then come the log,
 * the store and the other services, then the world that uses them, and last the adverts and scenes
 * that need the world. Content with errors ends this before a log file or a save is touched. On
 * the way out the world is taken down first and the store is flushed after it.
 */
#include "app/TownGame.h"

#include <chrono>

#include "app/FlushReport.h"
#include "app/HouseAdvertContent.h"
#include "app/scenes/TownScenes.h"
#include "content/ContentCheck.h"
#include "content/ContentLoader.h"
#include "flow/SceneNames.h"
#include "platform/GameTimeClock.h"
#include "platform/HeadlessAudio.h"
#include "platform/SeededRandom.h"
#include "platform/SystemClock.h"
#include "platform/sqlite/OpenSqliteStore.h"
#include "platform/sqlite/SqliteStore.h"
#include "platform/sqlite/StoreFiles.h"

std::unique_ptr<TownGame> TownGame::Create(TownGameSettings settings, std::string& error) {
  content::LoadedContent loaded = content::LoadContent(settings.contentDir);
  // Content the checker refuses would start a broken game and save its progress.
  const content::Diagnostics findings = content::CheckContent(loaded);
  if (content::HasErrors(findings)) {
    for (const content::Diagnostic& d : findings) error += d.ToString() + "\n";
    return nullptr;
  }
  std::unique_ptr<TownGame> game(new TownGame());
  game->StartLog(settings);
  // Warnings are the authors' business: the log file keeps them, the player is not shown them.
  for (const content::Diagnostic& d : findings) game->log_.Info(d.ToString());
  std::error_code ignored;  // a folder that cannot be made is reported by the store itself
  std::filesystem::create_directories(settings.savePath.parent_path(), ignored);
  engine::OpenedStore opened = engine::OpenSqliteStore(settings.savePath, game->log_);
  // Kept as a raw pointer because CopyTo and Checkpoint are called on the SQLite store itself,
  // while store_ may soon hold a FlushReport around it. The pointer stays good, as the wrapper
  // takes over the same object.
  engine::SqliteStore* sqlite = opened.store.get();
  game->store_ = std::move(opened.store);
  // Must come before the world is built: the world is given *store_, and a later swap would leave
  // its flushes unreported.
  game->WatchFlushes(settings);
  game->saveNotice_ = std::move(opened.notice);
  game->content_ = std::move(loaded.content);
  game->audio_ =
      settings.audio ? std::move(settings.audio) : std::make_unique<engine::HeadlessAudio>();
  game->resources_ = std::make_unique<engine::Resources>(settings.contentDir, game->log_);
  // Without a given seed, the steady clock's count makes runs differ.
  const uint64_t seed = settings.seed.value_or(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  game->random_ = std::make_unique<engine::SeededRandom>(seed);
  // A seeded run's apprentice waits in game time, so that the run repeats on any machine.
  engine::GameTimeClock* gameClock = nullptr;
  if (settings.seed) {
    auto clock = std::make_unique<engine::GameTimeClock>(engine::SystemClock().NowTicks());
    gameClock = clock.get();
    game->clock_ = std::move(clock);
  } else {
    game->clock_ = std::make_unique<engine::SystemClock>();
  }
  game->http_ = engine::MakeHttp();
  // The services are handed over as they stand in the members, so all of them have to be set by
  // now.
  game->world_ = std::make_unique<engine::World>(
      engine::Services{*game->store_, game->log_, *game->audio_, *game->resources_, *game->random_,
                       *game->clock_, game->http_.get()});
  // The world needs a clock to be built and this clock needs the world's time, so the two can be
  // joined only when both exist.
  if (gameClock) gameClock->Follow([world = game->world_.get()] { return world->unscaledTime(); });
  game->adverts_ = MakeHouseAdvert(*game->world_, *game->content_);
  game->world_->SetAdverts(game->adverts_.get());
  RegisterTownScenes(*game->world_, *game->content_, game->saveNotice_,
                     [sqlite, path = settings.savePath](std::string& error) -> std::string {
                       // The path was copied into the lambda because settings ends with this
                       // function. An empty result tells the caller that no copy was made, with
                       // the reason in error.
                       const std::filesystem::path copy = engine::KeptCopyName(path);
                       return sqlite->CopyTo(copy.string(), error) ? copy.string() : "";
                     });
  // Checkpoints wait for scene changes, where a short stall is hidden by the black page.
  game->world_->sceneLoaded.Subscribe([sqlite](const std::string&) { sqlite->Checkpoint(); });
  return game;
}

void TownGame::StartLog(const TownGameSettings& settings) {
  // The echo is set up before the log file is tried, so that a warning about the file still
  // reaches stderr.
  log_.EchoTo(stderr, settings.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
  std::string why;
  if (settings.logFile && !log_.WriteTo(*settings.logFile, why))
    log_.Warning("the log file " + settings.logFile->string() + " cannot be written: " + why);
}

void TownGame::WatchFlushes(const TownGameSettings& settings) {
  if (!settings.flushReport) return;
  std::string why;
  // A report that cannot be opened does not stop the game: Open leaves store_ as it was, and play
  // goes on with the plain store.
  if (std::unique_ptr<FlushReport> report = FlushReport::Open(*settings.flushReport, store_, why))
    store_ = std::move(report);
  else
    log_.Error("the flush report " + settings.flushReport->string() + " cannot be written: " + why);
}

TownGame::~TownGame() {
  // Covers a game given up before its world was made, for instance when an exception leaves Create
  // halfway.
  if (!world_) return;
  // The world goes before the flush, so that anything its teardown still stores is written too. It
  // also goes while the adverts and services it points to are alive, which the members' own order
  // would not give for adverts_.
  world_.reset();
  store_->Flush();
}

void TownGame::Start() {
  world_->LoadScene(scenes::kStartup);
}
