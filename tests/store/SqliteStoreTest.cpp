// What the SQLite store adds to the contract: failed flushes, and checkpoints kept out of them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/Log.h"
#include "platform/sqlite/OpenSqliteStore.h"
#include "platform/sqlite/StoreFiles.h"
#include "store/FullDisk.h"
#include "store/TempFolder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Drives the SQLite store on a real file in a fresh folder: a test sets values, flushes,
// checkpoints or copies, then opens the file again and looks at what it holds. Opening it a second
// time while the first store is alive shows what is on disk at that moment, before an orderly
// close could add to it. The stores of a test share one log, so its line counts cover everything
// the test has opened so far.
class SqliteStoreTest : public testing::Test {
 protected:
  OpenedStore Open(const fs::path& path) {
    OpenedStore opened = OpenSqliteStore(path, log_);
    EXPECT_EQ(opened.notice, "");
    return opened;
  }

  TempFolder folder_;
  // Built from folder_, so it must stay declared after it.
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
    // The limit holds for the whole process, so the block ends it before the checks and the second
    // store.
    FullDisk full;
    store.Flush();
  }
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines()[0].level, LogLevel::Error);
  // rfind from position 0 matches at the start or not at all, so this tests a prefix and leaves
  // the reason in the parentheses open.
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

  // Joins the two values left over from the failed flush; the next flush has to write all three.
  store.SetInt("LastNoteIndex", 1);
  store.Flush();
  ASSERT_EQ(log_.lines().size(), 2u);
  EXPECT_EQ(log_.lines()[1].level, LogLevel::Info);
  EXPECT_EQ(log_.lines()[1].text, "Saved game " + save_.string() + " can be written again");
  OpenedStore restarted = Open(save_);
  EXPECT_EQ(restarted.store->GetInt("Coins"), 250);
  EXPECT_EQ(restarted.store->GetString("UsedNoteIDs"), "4");
  EXPECT_EQ(restarted.store->GetInt("LastNoteIndex"), 1);
}

TEST_F(SqliteStoreTest, ACopyHoldsEveryValueAndLeavesTheGameItsFile) {
  OpenedStore opened = Open(save_);
  SqliteStore& store = *opened.store;
  store.SetInt("currentQuestIndex", 12);
  store.SetString("UsedNoteIDs", "1,4");
  const fs::path kept = KeptCopyName(save_);
  EXPECT_EQ(kept.parent_path(), save_.parent_path());
  EXPECT_TRUE(kept.filename().string().starts_with("save-")) << kept;
  EXPECT_EQ(kept.extension(), ".db");
  std::string error;
  // Neither value has been flushed by the test, yet the copy must hold both.
  ASSERT_TRUE(store.CopyTo(kept.string(), error)) << error;
  EXPECT_NE(KeptCopyName(save_), kept) << "a second copy in the same second gets its own name";
  EXPECT_FALSE(store.CopyTo(kept.string(), error)) << "an existing file is never overwritten";
  store.SetInt("currentQuestIndex", 0);
  store.Flush();
  OpenedStore copy = Open(kept);
  EXPECT_EQ(copy.store->GetInt("currentQuestIndex"), 12);
  EXPECT_EQ(copy.store->GetString("UsedNoteIDs"), "1,4");
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Open(save_).store->GetInt("currentQuestIndex", -1), 0);
}

TEST_F(SqliteStoreTest, CheckpointPutsFlushedValuesIntoTheDatabaseFile) {
  OpenedStore opened = Open(save_);
  opened.store->SetInt("currentQuestIndex", 12);
  opened.store->Flush();
  opened.store->Checkpoint();
  // The store is still open, so only the Checkpoint() above can have moved the 12 into this file.
  fs::copy_file(save_, folder_ / "copy.db");  // without its write-ahead log
  EXPECT_EQ(Open(folder_ / "copy.db").store->GetInt("currentQuestIndex"), 12);
}

TEST_F(SqliteStoreTest, FlushesNeverCheckpointEvenWhenTheLogGrowsLong) {
  OpenedStore opened = Open(save_);
  opened.store->SetInt("Coins", 0);
  opened.store->Flush();
  opened.store->Checkpoint();
  // Taken right after a checkpoint; a later one would copy pages into the file and change these
  // bytes.
  std::string file = ReadBytes(save_);
  // Past SQLite's default of a checkpoint every thousand pages.
  for (int flush = 0; flush < 60; ++flush) {
    for (int key = 0; key < 20; ++key) {
      // 60 flushes of 20 texts of 4000 bytes make 4,800,000 bytes, above the 4,096,000 checked
      // below. The letter changes with each flush, so every value really is new.
      opened.store->SetString("page" + std::to_string(key), std::string(4000, 'a' + flush % 26));
    }
    opened.store->Flush();
  }
  EXPECT_GT(fs::file_size(folder_ / "save.db-wal"), 1000u * 4096u);
  EXPECT_EQ(ReadBytes(save_), file);
  EXPECT_TRUE(log_.lines().empty());
}

// Rows another program changed: a value that does not fit its row's type is not loaded (the
// key reads as absent), and the log names the key once; the rest of the save loads.
TEST_F(SqliteStoreTest, AValueThatDoesNotFitItsTypeReadsAsAbsentAndIsNamedOnce) {
  struct Row {
    const char* key;
    int type;
    const char* value;  // as SQL
    const char* says;
  };
  // 4294967301 is 2^32 + 5: cut to 32 bits it would pass for a plausible 5. Values are pasted into
  // the statement as they stand, so texts bring their own quotes.
  const Row rows[] = {
      {"currentQuestIndex", 0, "4294967301", "4294967301, which does not fit a 32-bit integer"},
      {"Coins", 0, "'many'", "\"many\", which is not an integer"},
      {"LastNoteIndex", 0, "2.5", "2.5, which is not an integer"},
      {"MusicVolume", 1, "1e300", "1.0e+300, which does not fit a 32-bit float"},
      {"SFXVolume", 1, "'loud'", "\"loud\", which is not a number"},
      {"UsedNoteIDs", 2, "17", "17, which is not a text"},
  };
  {
    OpenedStore opened = Open(save_);
    // A sound row among the bad ones, to show that they do not stop the rest from loading.
    opened.store->SetInt("ShagerdMaxCoins", 40);
    opened.store->Flush();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(save_.c_str(), &db), SQLITE_OK);
    for (const Row& row : rows) {
      const std::string sql = "INSERT INTO saved_values VALUES('" + std::string(row.key) + "', " +
                              std::to_string(row.type) + ", " + row.value + ")";
      EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(db);
  }
  OpenedStore reopened = Open(save_);
  EXPECT_EQ(reopened.store->GetInt("ShagerdMaxCoins"), 40);
  std::set<std::string> said, expected;
  for (const LogLine& line : log_.lines()) said.insert(line.text);
  for (const Row& row : rows) {
    EXPECT_FALSE(reopened.store->HasKey(row.key)) << row.key;
    expected.insert("Saved game " + save_.string() + ": \"" + row.key + "\" holds " + row.says +
                    "; it reads as absent");
  }
  // The sets below ignore order but also hide repeats; this count is what proves one line for each
  // row.
  EXPECT_EQ(log_.lines().size(), std::size(rows));
  EXPECT_EQ(said, expected);
  EXPECT_EQ(reopened.store->GetInt("currentQuestIndex", -7), -7);
}

}  // namespace
}  // namespace engine
