// The real game collects a gift from the real service and is killed at once: the coins are
// on disk when it starts again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "app/TownGame.h"
#include "flow/SceneNames.h"
#include "gifts/FetchGifts.h"
#include "gifts/GiftMenu.h"
#include "gifts/ServiceProcess.h"
#include "platform/sqlite/OpenSqliteStore.h"

namespace {

constexpr char kCollected = 'c';

// Plays the menu until the gift is collected, says so, and waits to be killed.
[[noreturn]] void CollectAndWait(const std::filesystem::path& save, const std::string& url,
                                 int report) {
  std::string error;
  TownGameSettings settings;
  settings.contentDir = ContentDir();
  settings.savePath = save;
  auto game = TownGame::Create(std::move(settings), error);
  // The child leaves through _exit, which skips the exit handlers and static destructors it shares
  // with the forked test process. Codes 2, 3 and 4 tell the parent which step failed.
  if (!game) _exit(2);
  engine::World& world = game->world();
  world.LoadScene(scenes::kMenu);
  world.Step(TestWorld::kFrame);
  Norvane::FetchGifts::Instance->webserviceUrl = url;
  PressNamed(world, "giftButton");
  for (char key : std::string("*5")) PressNamed(world, "key" + std::string(1, key));
  PressNamed(world, "phoneDial");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!ShownNamed(world, "giftCard") && std::chrono::steady_clock::now() < deadline) {
    usleep(2000);
    world.Step(TestWorld::kFrame);
  }
  if (!PressNamed(world, "giftCollect")) _exit(3);
  // PressNamed has run one frame after the press by now, so this byte tells the parent that the
  // gift was collected and that the kill may come.
  if (write(report, &kCollected, 1) != 1) _exit(4);
  for (;;) pause();
}

TEST(GiftKill, ACollectedGiftSurvivesAKillRightAfter) {
  ServiceProcess service;
  service.Add("*5", 1, {{-1, 500, "for the test"}});
  const std::filesystem::path save = service.folder() / "save.db";
  int pipes[2];
  ASSERT_EQ(pipe2(pipes, O_CLOEXEC), 0);
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    close(pipes[0]);
    CollectAndWait(save, service.url(), pipes[1]);
  }
  // With the parent's copy of the write end closed, a child that exits early makes the read below
  // return 0 instead of blocking for good.
  close(pipes[1]);
  char said = 0;
  const bool collected = read(pipes[0], &said, 1) == 1 && said == kCollected;
  // SIGKILL can't be caught, so the game gets no chance to save on its way out; what the store
  // holds afterwards was written before.
  kill(game, SIGKILL);
  int status = 0;
  waitpid(game, &status, 0);
  close(pipes[0]);
  ASSERT_TRUE(collected) << "the game ended with " << WEXITSTATUS(status);
  engine::Log log;
  const engine::OpenedStore reopened = engine::OpenSqliteStore(save, log);
  // The new save's 1000 coins plus the gift's 500 must be there, read through a store opened
  // afresh.
  EXPECT_EQ(reopened.store->GetInt("Coins"), 1000 + 500);
}

}  // namespace
