#include "app/FlushReport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/MemoryStore.h"

namespace {
namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  // Opens the file afresh on each call, so it sees only what has really reached the file while the
  // report is still open.
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// The crash campaign reads each line as soon as it is written: a killed game keeps them all.
TEST(FlushReport, SaysWhatTheOpenFoundAndWhatEachFlushWrote) {
  const fs::path file = fs::temp_directory_path() / ("town-flushes-" + std::to_string(getpid()));
  fs::remove(file);
  auto memory = std::make_unique<engine::MemoryStore>();
  memory->SetInt("currentQuestIndex", 3);
  memory->SetInt("Coins", 960);
  std::unique_ptr<engine::Store> store = std::move(memory);
  std::string error;
  std::unique_ptr<FlushReport> report = FlushReport::Open(file, store, error);
  ASSERT_TRUE(report) << error;
  EXPECT_EQ(Read(file), "opened 3 960\n");
  report->SetInt("currentQuestIndex", 4);
  report->SetInt("Coins", 1460);
  report->Flush();
  EXPECT_EQ(report->GetInt("currentQuestIndex"), 4);
  EXPECT_EQ(Read(file), "opened 3 960\nflushing 4 1460\nflushed 4 1460\n");
  report.reset();
  fs::remove(file);
}

// A store whose file is locked by someone else: flushes fail until it is let go.
class LockedStore : public engine::MemoryStore {
 public:
  bool locked = true;

 protected:
  bool Persist(const std::vector<engine::StoreEntry>& changes) override {
    return !locked && MemoryStore::Persist(changes);
  }
};

// The campaign trusts every "flushed" line: one after a failed flush would make it expect
// values the file never got.
TEST(FlushReport, ReportsOnlyWhatReachedTheFileAndSaysWhenAFlushFailed) {
  const fs::path file = fs::temp_directory_path() / ("town-failed-" + std::to_string(getpid()));
  fs::remove(file);
  auto locked = std::make_unique<LockedStore>();
  LockedStore& lockedStore = *locked;
  std::unique_ptr<engine::Store> store = std::move(locked);
  std::string error;
  std::unique_ptr<FlushReport> report = FlushReport::Open(file, store, error);
  ASSERT_TRUE(report) << error;
  report->SetInt("currentQuestIndex", 6);
  EXPECT_FALSE(report->Flush());
  EXPECT_EQ(lockedStore.disk()->values.count("currentQuestIndex"), 0u);
  lockedStore.locked = false;
  EXPECT_TRUE(report->Flush());
  EXPECT_EQ(Read(file), "opened 0 0\nflushing 6 0\nfailed 6 0\nflushing 6 0\nflushed 6 0\n");
  report.reset();
  fs::remove(file);
}

TEST(FlushReport, AFileThatCannotBeOpenedLeavesTheStoreWithTheGame) {
  std::unique_ptr<engine::Store> store = std::make_unique<engine::MemoryStore>();
  std::string error;
  EXPECT_FALSE(FlushReport::Open("/nonexistent-folder/report", store, error));
  // A failed Open must not have moved the store out of the caller's pointer, or the game would go
  // on without one.
  EXPECT_TRUE(store);
  EXPECT_FALSE(error.empty());
}

}  // namespace
