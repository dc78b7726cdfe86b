// A saved game that cannot be used is kept, byte for byte, and a working new one begins.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/sqlite/OpenSqliteStore.h"
#include "platform/sqlite/StoreFiles.h"
#include "platform/sqlite/StoreSchema.h"
#include "store/TempFolder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Every file under folder, by its path relative to folder.
std::map<std::string, std::string> FilesUnder(const fs::path& folder) {
  // Keys inside a directory include its name, such as "save.db/inside.txt"; directories themselves
  // get no entry, so an empty one leaves no trace.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), folder).string()] = ReadBytes(entry.path());
    }
  }
  return files;
}

void MakeStore(const fs::path& path, int keys) {
  // The log is declared before the store so that it outlives it. The store closes on return,
  // leaving a finished file for the caller to damage.
  Log log;
  OpenedStore opened = OpenSqliteStore(path, log);
  for (int i = 0; i < keys; ++i) {
    opened.store->SetString("note" + std::to_string(i), std::string(200, 'a' + i % 26));
  }
}

void RunSql(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  // SQLite creates a missing file, so this also makes new databases. A failed ASSERT leaves this
  // function but not the test that called it.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

std::string Garbage(size_t size) {
  // A fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// The name becomes part of the test's name, so it may hold only letters and digits. make() gets a
// path where nothing exists yet, in a folder that does.
struct Damage {
  const char* name;
  std::function<void(const fs::path& save)> make;
};

const Damage kDamages[] = {
    {"Empty", [](const fs::path& save) { WriteBytes(save, ""); }},
    {"Zeros", [](const fs::path& save) { WriteBytes(save, std::string(8192, '\0')); }},
    {"Garbage", [](const fs::path& save) { WriteBytes(save, Garbage(5000)); }},
    {"Truncated",
     [](const fs::path& save) {
       // 300 values of 200 bytes are some 60,000 bytes of text, so cutting the file in half loses
       // stored pages and not just its end.
       MakeStore(save, 300);
       fs::resize_file(save, fs::file_size(save) / 2);
     }},
    {"DirectoryInTheWay",
     [](const fs::path& save) {
       fs::create_directory(save);
       WriteBytes(save / "inside.txt", "kept");
     }},
    {"NewerFormat",
     [](const fs::path& save) {
       MakeStore(save, 3);
       // One above the format this build writes, so the file is sound SQLite but comes from a
       // later format.
       std::string sql = "PRAGMA user_version=" + std::to_string(kStoreFormat + 1);
       RunSql(save, sql.c_str());
     }},
    {"AnotherProgramsDatabase",
     [](const fs::path& save) { RunSql(save, "CREATE TABLE scores(name TEXT, points INT)"); }},
    {"GarbageWithTheLogOfAnotherStore",
     [](const fs::path& save) {
       fs::path donor = save.parent_path() / "donor.db";
       Log log;
       OpenedStore opened = OpenSqliteStore(donor, log);
       opened.store->SetInt("currentQuestIndex", 9);
       opened.store->Flush();
       // Copied while the donor is still open: SQLite normally folds the log into the database and
       // deletes it when the last connection closes. Placed beside the save under its name, it is
       // the log SQLite would look for.
       fs::copy_file(fs::path(donor.string() + "-wal"), fs::path(save.string() + "-wal"));
       WriteBytes(save, Garbage(4096));
     }},
};

// GoogleTest finds this by argument lookup and prints the name in messages instead of the raw
// bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.name;
}

class DamagedSave : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSave, IsKeptAsideAndANewStoreWorks) {
  TempFolder folder;
  fs::path save = folder / "save.db";
  GetParam().make(save);
  // The donor's files go before the snapshot, since the check below expects each file in it to
  // belong to the save. Removing an absent file is no error, so the other kinds of damage pass
  // through here unharmed.
  fs::remove(folder / "donor.db");
  fs::remove(folder / "donor.db-shm");
  fs::remove(folder / "donor.db-wal");
  std::map<std::string, std::string> before = FilesUnder(folder.path());

  Log log;
  OpenedStore opened = OpenSqliteStore(save, log);
  EXPECT_EQ(opened.notice, kSaveReplacedNotice);
  // One kind of damage leaves a log holding this key, so its absence shows that the log was not
  // replayed.
  EXPECT_FALSE(opened.store->HasKey("currentQuestIndex"));
  ASSERT_EQ(log.lines().size(), 1u);
  const std::string& line = log.lines()[0].text;
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the line.
  EXPECT_EQ(line.rfind("Saved game " + save.string() + " cannot be used (", 0), 0u) << line;

  // The one line names the new home of the old file, which holds exactly what was there.
  size_t at = line.find("kept it as ");
  ASSERT_NE(at, std::string::npos) << line;
  // 11 is the length of "kept it as "; the path runs from there to " and started".
  std::string aside = line.substr(at + 11, line.find(" and started") - at - 11);
  EXPECT_EQ(fs::path(aside).parent_path(), folder.path());
  std::map<std::string, std::string> after = FilesUnder(folder.path());
  for (const auto& [name, bytes] : before) {
    // What follows "save.db" is kept and put after the new name: "save.db-wal" becomes the new
    // name plus "-wal", and "save.db/inside.txt" the same file inside the moved directory.
    std::string moved =
        fs::path(aside).filename().string() + name.substr(save.filename().string().size());
    ASSERT_TRUE(after.count(moved)) << name << " should be kept as " << moved;
    EXPECT_EQ(after[moved], bytes) << moved;
  }

  opened.store->SetInt("currentQuestIndex", 4);
  // Closes the store before the second opening, so the value has to come from the file.
  opened.store.reset();
  // A separate log, so that its being empty speaks for the second opening alone.
  Log reopenLog;
  OpenedStore reopened = OpenSqliteStore(save, reopenLog);
  EXPECT_EQ(reopened.notice, "");
  EXPECT_TRUE(reopenLog.lines().empty());
  EXPECT_EQ(reopened.store->GetInt("currentQuestIndex"), 4);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedSave, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                           return info.param.name;
                         });

TEST(DamagedSave, LeftoverLogWithoutItsDatabaseIsNotReplayedIntoANewStore) {
  TempFolder folder;
  fs::path save = folder / "save.db";
  {
    Log log;
    OpenedStore donor = OpenSqliteStore(folder / "donor.db", log);
    donor.store->SetInt("Coins", 5);
    donor.store->Flush();
    // The donor must still be open here, or its log could already be gone; it closes at the end of
    // this block.
    fs::copy_file(folder / "donor.db-wal", folder / "save.db-wal");
  }
  std::string leftover = ReadBytes(folder / "save.db-wal");
  Log log;
  OpenedStore opened = OpenSqliteStore(save, log);
  // No saved game was lost, so the player gets no notice and the move is told in the log alone.
  EXPECT_EQ(opened.notice, "");
  EXPECT_FALSE(opened.store->HasKey("Coins"));
  ASSERT_EQ(log.lines().size(), 1u);
  const std::string& line = log.lines()[0].text;
  size_t at = line.find(" aside to ");
  ASSERT_NE(at, std::string::npos) << line;
  // 10 is the length of " aside to ". The line names the path without the suffix, so "-wal" is
  // added to reach the moved log.
  EXPECT_EQ(ReadBytes(line.substr(at + 10) + "-wal"), leftover);
}

// A save that cannot be made yet keeps the session's values and is made once it can be.
TEST(UnavailableSave, KeepsValuesForTheSessionSaysSoOnceAndIsMadeWhenItCanBe) {
  TempFolder folder;
  fs::path save = folder / "missing folder" / "save.db";
  Log log;
  OpenedStore opened = OpenSqliteStore(save, log);
  EXPECT_EQ(opened.notice, kSaveNotYetMadeNotice);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text.rfind("Could not start a saved game at " + save.string(), 0), 0u);
  EXPECT_NE(log.lines()[0].text.find("; each save tries again"), std::string::npos);

  opened.store->SetInt("Coins", 1000);
  // Both attempts fail because the folder is missing; neither may add a line to the log or drop
  // the value.
  opened.store->Flush();
  opened.store->Flush();
  EXPECT_EQ(opened.store->GetInt("Coins"), 1000);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_FALSE(fs::exists(save.parent_path()));

  // Once the folder exists, the next Flush makes the save and writes the values held until then,
  // with one Info line to say so.
  fs::create_directory(save.parent_path());
  opened.store->Flush();
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[1].level, LogLevel::Info);
  Log again;
  // A second store reads the value while the first is still open, so it must have reached the
  // disk.
  EXPECT_EQ(OpenSqliteStore(save, again).store->GetInt("Coins"), 1000);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A path the player names may be moved aside only when it holds a saved game of ours.
TEST(NamedSavePath, OnlyAnAbsentEmptyOrOwnSaveMayBeUsed) {
  TempFolder folder;
  const fs::path ours = folder / "ours.db";
  MakeStore(ours, 3);
  const fs::path damaged = folder / "damaged.db";
  // MakeStore has closed the store by now, so the copied file is complete without a log beside it.
  fs::copy_file(ours, damaged);
  fs::resize_file(damaged, 100);  // the header is all that is left
  WriteBytes(folder / "empty.db", "");
  WriteBytes(folder / "notes.txt", "my notes");
  RunSql(folder / "other.db", "CREATE TABLE scores(name TEXT)");
  fs::create_directory(folder / "mine");
  // An empty answer means that the path may be used; otherwise the answer is a text.
  for (const char* usable : {"absent.db", "ours.db", "damaged.db", "empty.db"})
    EXPECT_EQ(RefusedSavePath(folder / usable), "") << usable;
  // These are a text file, another program's database, a directory with and without a final slash,
  // and a path that treats a file as a folder.
  for (const std::string refused : {"notes.txt", "other.db", "mine", "mine/", "notes.txt/x"})
    EXPECT_NE(RefusedSavePath((folder / refused).string()), "") << refused;
}

}  // namespace
}  // namespace engine
