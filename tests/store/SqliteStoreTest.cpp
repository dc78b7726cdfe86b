// What the SQLite store adds to the contract: failed flushes, and checkpoints kept out of them.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "platform/sqlite/OpenSqliteStore.h"
#include "store/TempFolder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// While alive, no file of this process can grow past a byte: every write fails, as on a
// full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = saved_;
    full.rlim_cur = 1;
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

class SqliteStoreTest : public testing::Test {
 protected:
  OpenedStore Open(const fs::path& path) {
    OpenedStore opened = OpenSqliteStore(path, log_);
    EXPECT_EQ(opened.notice, "");
    return opened;
  }

  TempFolder folder_;
  fs::path save_ = folder_ / "save.db";
  Log log_;
};

TEST_F(SqliteStoreTest, FailedFlushKeepsEveryValueSaysSoAndIsRetried) {
  OpenedStore opened = Open(save_);
  SqliteStore& store = *opened.store;
  store.SetInt("Coins", 100);
  store.Flush();
  store.Checkpoint();
  store.SetInt("Coins", 250);
  store.SetString("UsedNoteIDs", "4");
  {
    FullDisk full;
    store.Flush();
  }
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines()[0].level, LogLevel::Error);
  EXPECT_EQ(log_.lines()[0].text.rfind("Could not save the game to " + save_.string() + " (", 0),
            0u)
      << log_.lines()[0].text;
  EXPECT_EQ(store.GetInt("Coins"), 250);
  EXPECT_EQ(store.GetString("UsedNoteIDs"), "4");
  {
    OpenedStore killed = Open(save_);
    EXPECT_EQ(killed.store->GetInt("Coins"), 100) << "the failed flush left nothing of itself";
    EXPECT_FALSE(killed.store->HasKey("UsedNoteIDs"));
  }

  store.SetInt("LastNoteIndex", 1);
  store.Flush();
  EXPECT_EQ(log_.lines().size(), 1u);
  OpenedStore restarted = Open(save_);
  EXPECT_EQ(restarted.store->GetInt("Coins"), 250);
  EXPECT_EQ(restarted.store->GetString("UsedNoteIDs"), "4");
  EXPECT_EQ(restarted.store->GetInt("LastNoteIndex"), 1);
}

TEST_F(SqliteStoreTest, CheckpointPutsFlushedValuesIntoTheDatabaseFile) {
  OpenedStore opened = Open(save_);
  opened.store->SetInt("currentQuestIndex", 12);
  opened.store->Flush();
  opened.store->Checkpoint();
  fs::copy_file(save_, folder_ / "copy.db");  // without its write-ahead log
  EXPECT_EQ(Open(folder_ / "copy.db").store->GetInt("currentQuestIndex"), 12);
}

TEST_F(SqliteStoreTest, FlushesNeverCheckpointEvenWhenTheLogGrowsLong) {
  OpenedStore opened = Open(save_);
  opened.store->SetInt("Coins", 0);
  opened.store->Flush();
  opened.store->Checkpoint();
  std::string file = ReadBytes(save_);
  // Past SQLite's default of a checkpoint every thousand pages.
  for (int flush = 0; flush < 60; ++flush) {
    for (int key = 0; key < 20; ++key) {
      opened.store->SetString("page" + std::to_string(key), std::string(4000, 'a' + flush % 26));
    }
    opened.store->Flush();
  }
  EXPECT_GT(fs::file_size(folder_ / "save.db-wal"), 1000u * 4096u);
  EXPECT_EQ(ReadBytes(save_), file);
  EXPECT_TRUE(log_.lines().empty());
}

}  // namespace
}  // namespace engine
