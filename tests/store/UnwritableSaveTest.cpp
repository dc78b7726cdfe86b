// A saved game that cannot be written, or cannot be opened for now, is never moved aside: it is
// read when it can be, left as it is, and tried again at each flush.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/Log.h"
#include "platform/sqlite/OpenSqliteStore.h"
#include "store/FullDisk.h"
#include "store/TempFolder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

void MakeStore(const fs::path& path, int quest) {
  Log log;
  OpenSqliteStore(path, log).store->SetInt("currentQuestIndex", quest);
}

// Runs `check` in this child process as nobody when the tests run as root (root may write
// every file), after handing nobody the folder; exits 0 when `check` found nothing wrong, else
// prints what it found and exits 1.
[[noreturn]] void RunAsUser(const fs::path& folder, const std::function<std::string()>& check) {
  if (geteuid() == 0) {
    const passwd* nobody = getpwnam("nobody");
    bool handed = nobody != nullptr;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      handed = handed && chown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid) == 0;
    if (!handed || chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0 ||
        setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) {
      std::fprintf(stderr, "could not become nobody\n");
      _exit(2);
    }
  }
  const std::string problem = check();
  if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
  _exit(problem.empty() ? 0 : 1);  // no exit handlers: the parent's fixtures are its own
}

std::string Expect(bool holds, const std::string& what) {
  return holds ? std::string() : what + "; ";
}

// The file or its folder turns read-only: the game reads it, plays on, says so once, and
// writes it at the first flush after it turns writable again.
TEST(UnwritableSave, IsReadPlayedInMemoryAndWrittenOnceItCanBe) {
  for (const bool folderOnly : {false, true}) {
    SCOPED_TRACE(folderOnly ? "read-only folder" : "read-only file");
    TempFolder folder;
    const fs::path home = folder / "saves ?#%";  // names SQLite would misread unescaped
    fs::create_directory(home);
    const fs::path save = home / "save.db";
    MakeStore(save, 12);
    const fs::path locked = folderOnly ? home : save;
    const fs::perms writable =
        folderOnly ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write;
    EXPECT_EXIT(
        RunAsUser(folder.path(),
                  [&] {
                    const std::string bytes = ReadBytes(save);
                    fs::permissions(locked, writable & ~fs::perms::owner_write);
                    Log log;
                    OpenedStore opened = OpenSqliteStore(save, log);
                    std::string problems =
                        Expect(opened.notice == kSaveReadOnlyNotice, "no read-only notice") +
                        Expect(opened.store->GetInt("currentQuestIndex") == 12,
                               "the saved index is not read") +
                        Expect(log.lines().size() == 1, "not one line");
                    opened.store->SetInt("currentQuestIndex", 13);
                    opened.store->Flush();
                    opened.store->Flush();
                    problems += Expect(log.lines().size() == 1, "the flushes said more") +
                                Expect(ReadBytes(save) == bytes, "the file changed") +
                                Expect(Names(home) == std::set<std::string>{"save.db"},
                                       "files were made beside it");
                    fs::permissions(locked, writable);
                    opened.store->Flush();
                    opened.store.reset();
                    Log again;
                    problems += Expect(
                        OpenSqliteStore(save, again).store->GetInt("currentQuestIndex") == 13,
                        "not written once writable");
                    return problems;
                  }),
        testing::ExitedWithCode(0), "");
  }
}

// A file the game may not even read is left as it is, and the game starts without it.
TEST(UnwritableSave, AnUnreadableFileIsLeftAsItIs) {
  TempFolder folder;
  const fs::path save = folder / "save.db";
  MakeStore(save, 12);
  const std::string bytes = ReadBytes(save);
  EXPECT_EXIT(RunAsUser(folder.path(),
                        [&] {
                          fs::permissions(save, fs::perms::none);
                          Log log;
                          OpenedStore opened = OpenSqliteStore(save, log);
                          opened.store->SetInt("Coins", 5);
                          opened.store->Flush();
                          return Expect(opened.notice == kSaveWaitingNotice, "no notice") +
                                 Expect(log.lines().size() == 1, "not one line") +
                                 Expect(!opened.store->HasKey("currentQuestIndex"), "read it") +
                                 Expect(Names(folder.path()) == std::set<std::string>{"save.db"},
                                        "moved or made files");
                        }),
              testing::ExitedWithCode(0), "");
  fs::permissions(save, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadBytes(save), bytes);
}

// A full disk at start-up: the sound save is left as it is, the session starts without it,
// and once there is room again the game goes on from the save.
TEST(UnwritableSave, AFullDiskAtStartLeavesTheSaveForLater) {
  TempFolder folder;
  const fs::path save = folder / "save.db";
  MakeStore(save, 30);
  const std::string bytes = ReadBytes(save);
  Log log;
  std::unique_ptr<SqliteStore> store;
  {
    FullDisk full;
    OpenedStore opened = OpenSqliteStore(save, log);
    EXPECT_EQ(opened.notice, kSaveWaitingNotice);
    store = std::move(opened.store);
    EXPECT_EQ(store->GetInt("currentQuestIndex"), 0);
    store->SetInt("currentQuestIndex", 1);
    store->Flush();
  }
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text.rfind("Saved game " + save.string() + " cannot be opened now (", 0),
            0u)
      << log.lines()[0].text;
  EXPECT_EQ(ReadBytes(save), bytes);
  for (const std::string& name : Names(folder.path()))
    EXPECT_EQ(name.find(".unusable-"), std::string::npos);
  store->Flush();
  EXPECT_EQ(store->GetInt("currentQuestIndex"), 30);
  store->SetInt("Coins", 7);
  store.reset();
  Log again;
  OpenedStore reopened = OpenSqliteStore(save, again);
  EXPECT_EQ(reopened.store->GetInt("currentQuestIndex"), 30);
  EXPECT_EQ(reopened.store->GetInt("Coins"), 7);
}

// A new game on a full disk: played in memory, and saved from the first flush once there is
// room.
TEST(UnwritableSave, ANewGameOnAFullDiskIsSavedOnceThereIsRoom) {
  TempFolder folder;
  const fs::path save = folder / "save.db";
  Log log;
  std::unique_ptr<SqliteStore> store;
  {
    FullDisk full;
    OpenedStore opened = OpenSqliteStore(save, log);
    EXPECT_EQ(opened.notice, kSaveNotYetMadeNotice);
    store = std::move(opened.store);
    store->SetInt("currentQuestIndex", 4);
    store->Flush();
    store->Flush();
  }
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
  EXPECT_EQ(Names(folder.path()), std::set<std::string>{}) << "a half-made save was left";
  EXPECT_EQ(store->GetInt("currentQuestIndex"), 4);
  store->SetInt("Coins", 1460);
  store->Flush();
  Log again;
  OpenedStore reopened = OpenSqliteStore(save, again);
  EXPECT_EQ(reopened.notice, "");
  EXPECT_EQ(reopened.store->GetInt("currentQuestIndex"), 4);
  EXPECT_EQ(reopened.store->GetInt("Coins"), 1460);
}

// The disk fills up during a session. Whatever meets it, the progress stays in memory, the
// log says so in one line however often the game tries, the file stays sound and holds no
// part of what failed, and the first flush once there is room again writes it all.
struct FullDuring {
  const char* name;
  bool checkpoint;  // the full disk meets the checkpoint at a scene load, not a flush
  // Bytes each file may hold while the disk is full, given the save.
  rlim_t (*room)(const fs::path& save);
};

constexpr int kLongTexts = 12;  // each longer than a page, so a flush writes many pages

rlim_t NoRoom(const fs::path&) {
  return 1;
}

// Room for the first pages of a flush: it fails part-way through its write-ahead log.
rlim_t RoomForAPage(const fs::path& save) {
  std::error_code ec;
  const uintmax_t wal = fs::file_size(save.string() + "-wal", ec);
  return static_cast<rlim_t>(std::max<uintmax_t>(ec ? 0 : wal, fs::file_size(save)) + 2 * 4096);
}

class DiskFills : public testing::TestWithParam<FullDuring> {};

TEST_P(DiskFills, ProgressStaysInMemoryAndIsWrittenOnceThereIsRoom) {
  TempFolder folder;
  const fs::path save = folder / "save.db";
  MakeStore(save, 12);
  Log log;
  OpenedStore opened = OpenSqliteStore(save, log);
  SqliteStore& store = *opened.store;
  const std::string text(5000, 'x');
  store.SetInt("currentQuestIndex", 13);
  for (int i = 0; i < kLongTexts; ++i) store.SetString("text" + std::to_string(i), text);
  if (GetParam().checkpoint) store.Flush();
  {
    FullDisk full(GetParam().room(save));
    for (int attempt = 0; attempt < 3; ++attempt) {
      store.SetInt("Coins", attempt);
      if (GetParam().checkpoint)
        store.Checkpoint();
      else
        EXPECT_FALSE(store.Flush()) << "the disk is full";
    }
  }
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].level, LogLevel::Info);
  EXPECT_EQ(store.GetInt("currentQuestIndex"), 13);
  EXPECT_EQ(store.GetString("text0"), text);
  EXPECT_EQ(IntegrityOf(save), "ok");
  {
    Log other;
    OpenedStore meanwhile = OpenSqliteStore(save, other);
    EXPECT_EQ(meanwhile.store->GetInt("currentQuestIndex"), GetParam().checkpoint ? 13 : 12);
    EXPECT_EQ(meanwhile.store->HasKey("text0"), GetParam().checkpoint);
    EXPECT_FALSE(meanwhile.store->HasKey("Coins")) << "a failed flush left part of itself";
  }

  store.Flush();
  store.Checkpoint();
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[1].text, "Saved game " + save.string() + " can be written again");
  opened.store.reset();
  EXPECT_EQ(IntegrityOf(save), "ok");
  Log again;
  OpenedStore reopened = OpenSqliteStore(save, again);
  EXPECT_EQ(reopened.notice, "");
  EXPECT_EQ(reopened.store->GetInt("currentQuestIndex"), 13);
  EXPECT_EQ(reopened.store->GetInt("Coins"), 2);
  for (int i = 0; i < kLongTexts; ++i)
    EXPECT_EQ(reopened.store->GetString("text" + std::to_string(i)), text) << i;
}

INSTANTIATE_TEST_SUITE_P(Table, DiskFills,
                         testing::Values(FullDuring{"AFlushWithNoRoom", false, NoRoom},
                                         FullDuring{"AFlushPartWay", false, RoomForAPage},
                                         FullDuring{"TheCheckpoint", true, NoRoom}),
                         [](const testing::TestParamInfo<FullDuring>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace engine
