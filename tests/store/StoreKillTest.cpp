// A writer process is killed at random moments, inside flushes too; after each kill the store
// opens sound, keeps every flush it acknowledged, and holds no flush in part.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/sqlite/OpenSqliteStore.h"
#include "store/TempFolder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr int kRounds = 200;
constexpr int kKeysPerFlush = 20;
// The writer is killed once it has sent a random number of reports, after a random pause,
// so kills land in opening, between flushes and inside them at any speed of the machine.
constexpr int kMostReportsBeforeKill = 6;
constexpr int kLongestPauseMicros = 1500;
// Reports from the writer: +n when flush n starts, -n when it returned, 0 when it failed.
constexpr int32_t kWriterFailed = 0;

void Report(int pipe, int32_t message) {
  if (write(pipe, &message, sizeof message) != sizeof message) _exit(1);
}

void WriteFlush(Store& store, int32_t n) {
  for (int key = 0; key < kKeysPerFlush; ++key) store.SetInt("key" + std::to_string(key), n);
  store.SetString("text", "flush " + std::to_string(n));
  store.SetFloat("half", n * 0.5f);
  store.SetInt("flush", n);
}

[[noreturn]] void RunWriter(const fs::path& save, int pipe) {
  Log log;
  OpenedStore opened = OpenSqliteStore(save, log);
  if (!opened.notice.empty()) Report(pipe, kWriterFailed);
  for (int32_t n = opened.store->GetInt("flush") + 1;; ++n) {
    WriteFlush(*opened.store, n);
    Report(pipe, n);
    opened.store->Flush();
    Report(pipe, log.lines().empty() ? -n : kWriterFailed);
  }
}

// Reads until count reports came or the writer is gone (count < 0: until gone).
void ReadReports(int pipe, int count, std::vector<int32_t>& reports) {
  int32_t message;
  while (count-- != 0 && read(pipe, &message, sizeof message) == sizeof message) {
    reports.push_back(message);
  }
}

// The flush the store holds, after checking that all of it is there.
int32_t HeldFlush(const fs::path& save) {
  Log log;
  OpenedStore opened = OpenSqliteStore(save, log);
  EXPECT_EQ(opened.notice, "");
  const Store& store = *opened.store;
  int32_t n = store.GetInt("flush");
  for (int key = 0; key < kKeysPerFlush; ++key) {
    EXPECT_EQ(store.GetInt("key" + std::to_string(key)), n) << "key" << key;
  }
  EXPECT_EQ(store.GetString("text"), n ? "flush " + std::to_string(n) : "");
  EXPECT_EQ(store.GetFloat("half"), n * 0.5f);
  return n;
}

TEST(StoreKill, EveryAcknowledgedFlushSurvivesAndNoneIsHalfApplied) {
  TempFolder folder;
  fs::path save = folder / "save.db";
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> reportsBeforeKill(0, kMostReportsBeforeKill);
  std::uniform_int_distribution<int> pause(0, kLongestPauseMicros);
  int32_t acknowledged = 0;
  int32_t held = 0;
  int killedInsideFlush = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipes[2];
    ASSERT_EQ(pipe2(pipes, O_CLOEXEC), 0);
    pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      close(pipes[0]);
      RunWriter(save, pipes[1]);
    }
    close(pipes[1]);
    std::vector<int32_t> reports;
    ReadReports(pipes[0], reportsBeforeKill(random), reports);
    usleep(pause(random));
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";
    ReadReports(pipes[0], -1, reports);
    close(pipes[0]);

    int32_t begun = held;
    for (int32_t report : reports) {
      ASSERT_NE(report, kWriterFailed) << "the writer's store failed";
      if (report > 0) begun = report;
      if (report < 0) acknowledged = -report;
    }
    if (!reports.empty() && reports.back() > 0) ++killedInsideFlush;

    // A writer killed while making the store leaves none; the next start makes it anew.
    if (fs::exists(save)) {
      ASSERT_EQ(IntegrityOf(save), "ok");
    }
    held = HeldFlush(save);
    ASSERT_GE(held, acknowledged);
    ASSERT_LE(held, begun);
    if (HasFailure()) return;
  }
  EXPECT_GT(acknowledged, kRounds / 2);
  EXPECT_GE(killedInsideFlush, kRounds / 10) << "too few kills landed inside a flush";
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
      << "nothing was moved aside and the last orderly close left the database alone";
}

}  // namespace
}  // namespace engine
