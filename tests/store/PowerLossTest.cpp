// Power cut at random moments over flushes of the real store, on a disk that keeps only what
// was synced: the saved game always opens, a flush that returned is never lost, and one cut
// short leaves nothing of itself. TOWN_POWER_CUTS sets the number of cuts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "platform/Log.h"
#include "platform/sqlite/OpenSqliteStore.h"
#include "store/PowerLossVfs.h"
#include "store/TempFolder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

using Snapshot = std::map<std::string, std::string>;

constexpr int kKeys = 12;  // even ones hold integers, odd ones texts
// More than a flush and the checkpoint at opening ever change, so some rounds end uncut.
constexpr int kChangesPerRound = 40;

std::string Key(int i) {
  return "k" + std::to_string(i);
}

Snapshot Read(const Store& store) {
  Snapshot seen;
  for (int i = 0; i < kKeys; ++i) {
    if (!store.HasKey(Key(i))) continue;
    seen[Key(i)] = i % 2 ? store.GetString(Key(i)) : std::to_string(store.GetInt(Key(i)));
  }
  return seen;
}

// A few values, some texts long enough to span pages.
void Change(Store& store, Snapshot& expected, std::mt19937& random) {
  const int count = std::uniform_int_distribution<int>(1, 6)(random);
  for (int n = 0; n < count; ++n) {
    const int i = std::uniform_int_distribution<int>(0, kKeys - 1)(random);
    const int value = std::uniform_int_distribution<int>(0, 1 << 20)(random);
    if (i % 2) {
      const size_t length = std::uniform_int_distribution<size_t>(0, 9000)(random);
      const std::string text(length, char('a' + value % 26));
      store.SetString(Key(i), text);
      expected[Key(i)] = text;
    } else {
      store.SetInt(Key(i), value);
      expected[Key(i)] = std::to_string(value);
    }
  }
}

bool ErrorSince(const Log& log, size_t from) {
  for (size_t i = from; i < log.lines().size(); ++i) {
    if (log.lines()[i].level == LogLevel::Error) return true;
  }
  return false;
}

bool AnythingMovedAside(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".unusable-") != std::string::npos) return true;
  }
  return false;
}

std::string Lines(const Log& log) {
  std::string text;
  for (const LogLine& line : log.lines()) text += line.text + "\n";
  return text;
}

int Cuts() {
  const char* told = std::getenv("TOWN_POWER_CUTS");
  return told ? std::atoi(told) : 150;
}

TEST(PowerLoss, NeitherLosesNorHalfAppliesAFlush) {
  PowerLossVfs disk;
  TempFolder folder;
  const fs::path save = folder / "save.db";
  {
    Log log;
    OpenSqliteStore(save, log);
  }
  std::mt19937 random(17);
  Snapshot durable;
  int unreadable = 0, lost = 0, halfApplied = 0, acknowledgedFlushes = 0;
  std::string firstFault;
  const int cuts = Cuts();
  for (int round = 0; round < cuts; ++round) {
    disk.CutAfter(std::uniform_int_distribution<int>(0, kChangesPerRound)(random));
    Snapshot after = durable;
    bool acknowledged = false;
    {
      Log log;
      OpenedStore opened = OpenSqliteStore(save, log);
      Change(*opened.store, after, random);
      const size_t before = log.lines().size();
      opened.store->Flush();
      acknowledged = !ErrorSince(log, before);
    }
    acknowledgedFlushes += acknowledged;
    disk.PowerCut(random, random() % 2 == 0);

    Log log;
    OpenedStore reopened = OpenSqliteStore(save, log);
    const Snapshot seen = Read(*reopened.store);
    if (!reopened.notice.empty() || AnythingMovedAside(folder.path())) {
      ++unreadable;
      if (firstFault.empty()) firstFault = "round " + std::to_string(round) + ": " + Lines(log);
    } else if (acknowledged && seen != after) {
      ++lost;
      if (firstFault.empty()) firstFault = "round " + std::to_string(round) + " lost its flush";
    } else if (seen != durable && seen != after) {
      ++halfApplied;
      if (firstFault.empty()) firstFault = "round " + std::to_string(round) + " is half applied";
    }
    durable = seen;
  }
  EXPECT_EQ(unreadable, 0) << firstFault;
  EXPECT_EQ(lost, 0) << firstFault;
  EXPECT_EQ(halfApplied, 0) << firstFault;
  // The cuts fall both inside flushes and after them.
  EXPECT_GT(acknowledgedFlushes, 0);
  EXPECT_LT(acknowledgedFlushes, cuts);
  RecordProperty("cuts", cuts);
  RecordProperty("acknowledgedFlushes", acknowledgedFlushes);
}

}  // namespace
}  // namespace engine
