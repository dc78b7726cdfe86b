#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "content/Content.h"
#include "platform/AudioBackend.h"
#include "platform/Clock.h"
#include "platform/HouseAdvert.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Store.h"
#include "platform/World.h"

// The game's name, as its window shows it.
inline constexpr const char* kGameTitle = "فانوس کوچهٔ قدیمی";

struct TownGameSettings {
  std::filesystem::path contentDir;
  std::filesystem::path savePath;
  // The front end's sound; null plays silently on a simulated clock.
  std::unique_ptr<engine::AudioBackend> audio;
  // Every log line goes to this file (when set); stderr has the warnings and errors, or every
  // line when `verbose`.
  std::optional<std::filesystem::path> logFile;
  bool verbose = false;
  // Where the store reports what each flush wrote (FlushReport.h), for the crash campaign.
  std::optional<std::filesystem::path> flushReport;
  // The random numbers' seed; the clock's when not set.
  std::optional<uint64_t> seed;
};

// The whole game: saved store, content, services and the world with every scene registered.
// The front end and the headless run both drive it through world().Step.
class TownGame {
 public:
  // Null, with the reasons in `error`, when the content cannot be loaded.
  static std::unique_ptr<TownGame> Create(TownGameSettings settings, std::string& error);
  ~TownGame();  // flushes the store: an orderly exit keeps every value

  engine::World& world() { return *world_; }
  engine::Log& log() { return log_; }
  const content::Content& content() const { return *content_; }
  // What the player should be told about the saved game (a replaced damaged save); or empty.
  const std::string& saveNotice() const { return saveNotice_; }

  // Opens the start-up scene; the first Step builds it.
  void Start();

 private:
  TownGame() = default;
  void StartLog(const TownGameSettings& settings);
  void WatchFlushes(const TownGameSettings& settings);

  engine::Log log_{false, false};
  std::unique_ptr<engine::Store> store_;
  std::string saveNotice_;
  std::unique_ptr<content::Content> content_;
  std::unique_ptr<engine::AudioBackend> audio_;
  std::unique_ptr<engine::Resources> resources_;
  std::unique_ptr<engine::Random> random_;
  std::unique_ptr<engine::Clock> clock_;
  std::unique_ptr<engine::Http> http_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::HouseAdvert> adverts_;
};
