// The same redeems against each engine the service keeps its codes in.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "CodeStore.h"
#include "GiftService.h"
#include "gifts/RawClient.h"
#include "gifts/ServiceProcess.h"
#include "gifts/TestDatabases.h"

namespace {

// Each test runs once per engine name. The test starts its services on the fixture's database and
// redeems over HTTP, then UsesLeft reads the count from the store itself.
class Engines : public testing::TestWithParam<const char*> {
 protected:
  // Reads folder_, so folder_ must stay declared above database_: members are built in the order
  // of their declaration.
  Engines() : database_(NewDatabase(GetParam(), folder_)) {}
  ~Engines() override { std::filesystem::remove_all(folder_); }

  // Opens the store afresh beside the running service. A code that isn't there gives -1, which
  // can't be mistaken for a spent code's 0.
  int64_t UsesLeft(const std::string& code) {
    for (const gifts::CodeEntry& entry : gifts::OpenCodeStore(database_)->List())
      if (entry.code == code) return entry.usesLeft;
    return -1;
  }

  std::string folder_ = NewTempFolder().string();
  std::string database_;
};

int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

TEST_P(Engines, ACodePaysItsUsesThenNothing) {
  ServiceProcess service({}, database_);
  service.Add("*31#", 2, {{-1, 500, "two\nlines"}, {7, 3, ""}});
  // A gift is its number, its amount, its text and a line of ---. The newline inside the first
  // text is sent as it is, and the empty second text adds no line.
  const std::string paid = "done\n-1\n500\ntwo\nlines\n---\n7\n3\n---\n";
  EXPECT_EQ(Exchange(service.port(), RedeemRequest("%2A31%23")).body, paid);
  EXPECT_EQ(Exchange(service.port(), RedeemRequest("%2A31%23")).body, paid);
  EXPECT_EQ(Exchange(service.port(), RedeemRequest("%2A31%23")).body, gifts::kNotDoneReply);
  EXPECT_EQ(Exchange(service.port(), RedeemRequest("%2A32")).body, gifts::kNotDoneReply);
  // 0 and not -1: a spent code keeps its entry.
  EXPECT_EQ(UsesLeft("*31#"), 0);
}

TEST_P(Engines, AnExpiredCodePaysNothing) {
  ServiceProcess service({}, database_);
  service.Add("*1", 1, {{-1, 5, ""}}, Now() - 5);
  service.Add("*2", 1, {{-1, 6, ""}}, Now() + 3600);
  EXPECT_EQ(Exchange(service.port(), RedeemRequest("%2A1")).body, gifts::kNotDoneReply);
  EXPECT_EQ(Exchange(service.port(), RedeemRequest("%2A2")).body, "done\n-1\n6\n---\n");
  EXPECT_EQ(UsesLeft("*1"), 1);
}

TEST_P(Engines, TheHealthSaysTheDatabaseAnswers) {
  ServiceProcess service({}, database_);
  EXPECT_EQ(
      Exchange(service.port(), "GET /health HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n").body,
      "ok\n");
}

// Two instances of the service on one database, as behind a load balancer.
TEST_P(Engines, TwoHundredClientsOfTwoInstancesShareFiveUses) {
  ServiceProcess first({}, database_), second({}, database_);
  first.Add("*55555", 5, {{-1, 50, "five"}});
  std::atomic<int> paid = 0, refused = 0;
  std::vector<std::thread> clients;
  for (int i = 0; i < 200; ++i) {
    clients.emplace_back([&, i] {
      const int port = (i % 2 ? first : second).port();
      const std::string from = "127.0.1." + std::to_string(i + 1);
      const std::string body = Exchange(port, RedeemRequest("%2A55555"), from).body;
      paid += body == "done\n-1\n50\nfive\n---\n";
      refused += body == gifts::kNotDoneReply;
    });
  }
  for (std::thread& c : clients) c.join();
  // 5 + 195 makes 200, so a client whose exchange failed would be missing from these sums.
  EXPECT_EQ(paid, 5);
  EXPECT_EQ(refused, 195);
  EXPECT_EQ(UsesLeft("*55555"), 0);
}

INSTANTIATE_TEST_SUITE_P(Each, Engines, testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
