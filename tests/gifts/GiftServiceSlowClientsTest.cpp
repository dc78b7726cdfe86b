// Clients that connect and then send their request a byte at a time, or never: however many
// they are, they hold no one else's redeem, and SIGTERM still ends the service soon.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "CodeStore.h"
#include "GiftService.h"
#include "gifts/RawClient.h"
#include "gifts/ServiceProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// 1,000 connections from 100 addresses, each sending one more byte of its request every
// 100 ms until told to stop.
class Tricklers {
 public:
  explicit Tricklers(int port) {
    for (int i = 0; i < 1000; ++i)
      clients_.push_back(
          std::make_unique<RawClient>(port, "127.0.2." + std::to_string(1 + i / 10)));
    thread_ = std::thread([this] {
      const std::string request = RedeemRequest("%2A99");
      for (size_t sent = 0; !stop_; sent = (sent + 1) % request.size()) {
        for (auto& c : clients_) c->Send(request.substr(sent, 1));
        std::this_thread::sleep_for(milliseconds(100));
      }
    });
  }
  ~Tricklers() {
    stop_ = true;
    thread_.join();
  }
  int connected() const {
    return static_cast<int>(std::count_if(clients_.begin(), clients_.end(),
                                          [](const auto& c) { return c->connected(); }));
  }
  int ClosedWithin(milliseconds within) {
    const auto deadline = Clock::now() + within;
    int closed = 0;
    for (auto& c : clients_)
      closed += c->Closed(std::chrono::duration_cast<milliseconds>(
          std::max(deadline - Clock::now(), Clock::duration(0))));
    return closed;
  }

 private:
  std::vector<std::unique_ptr<RawClient>> clients_;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

// 100 clients, each redeeming once from an address of its own; the slowest answer's time.
milliseconds HundredRedeems(int port, std::atomic<int>& paid) {
  std::vector<std::thread> clients;
  std::vector<milliseconds> took(100);
  for (int i = 0; i < 100; ++i)
    clients.emplace_back([&, i] {
      const auto start = Clock::now();
      const HttpAnswer answer =
          Exchange(port, RedeemRequest("%2A99"), "127.0.1." + std::to_string(i + 1));
      took[i] = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
      paid += answer.body == "done\n-1\n1\n---\n";
    });
  for (std::thread& c : clients) c.join();
  return *std::max_element(took.begin(), took.end());
}

std::string IntegrityOf(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* check = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
  std::string result = sqlite3_step(check) == SQLITE_ROW
                           ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                           : sqlite3_errmsg(db);
  sqlite3_finalize(check);
  sqlite3_close(db);
  return result;
}

TEST(GiftServiceSlowClients, AThousandTricklersHoldNoRedeemAndAreClosedAtTheirDeadline) {
  ServiceProcess service({"--read-deadline", "2000", "--max-connections-per-address", "16"});
  service.Add("*99", 1000, {{-1, 1, ""}});
  const auto start = Clock::now();
  Tricklers tricklers(service.port());
  ASSERT_EQ(tricklers.connected(), 1000);
  std::atomic<int> paid = 0;
  EXPECT_LT(HundredRedeems(service.port(), paid), milliseconds(1000));
  EXPECT_EQ(paid, 100);
  // Still sending, yet cut off once their deadline has passed, a second or so late at most.
  const auto deadline = milliseconds(3500) - (Clock::now() - start);
  EXPECT_EQ(tricklers.ClosedWithin(std::chrono::duration_cast<milliseconds>(deadline)), 1000);
}

TEST(GiftServiceSlowClients, OneAddressHoldsNoMoreThanItsConnections) {
  ServiceProcess service({"--max-connections-per-address", "4"});
  std::vector<std::unique_ptr<RawClient>> mine;
  for (int i = 0; i < 6; ++i)
    mine.push_back(std::make_unique<RawClient>(service.port(), "127.0.3.1"));
  int closed = 0;
  for (auto& c : mine) closed += c->Closed(milliseconds(300));
  EXPECT_EQ(closed, 2);
  service.Add("*1", 1, {{-1, 1, ""}});
  EXPECT_EQ(Exchange(service.port(), RedeemRequest("%2A1"), "127.0.3.2").status, 200);
}

// A burst of clients waits in the kernel's queue of connections, not on its retries a second
// later: the queue is as long as the system allows, up to 4,096.
TEST(GiftServiceSlowClients, TheQueueOfConnectionsHoldsABurst) {
  ServiceProcess service;
  std::ifstream limit("/proc/sys/net/core/somaxconn");
  int most = 0;
  limit >> most;
  const std::string command = "ss -ltnH 'sport = :" + std::to_string(service.port()) + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> listing(popen(command.c_str(), "r"), pclose);
  char line[512] = {};
  ASSERT_TRUE(fgets(line, sizeof line, listing.get()));
  std::istringstream fields(line);
  std::string state;
  int waiting = 0, queue = 0;
  fields >> state >> waiting >> queue;
  EXPECT_EQ(queue, std::min(most, 4096)) << line;
}

TEST(GiftServiceSlowClients, SigtermUnderLoadEndsSoonAndKeepsEveryAnsweredRedeem) {
  ServiceProcess service;
  service.Add("*99", 100000, {{-1, 1, ""}});
  Tricklers tricklers(service.port());
  std::atomic<bool> stop = false;
  std::atomic<int> paid = 0;
  std::vector<std::thread> clients;
  for (int i = 0; i < 100; ++i)
    clients.emplace_back([&, i] {
      while (!stop)
        paid += Exchange(service.port(), RedeemRequest("%2A99"), "127.0.1." + std::to_string(i + 1),
                         milliseconds(6000))
                    .body == "done\n-1\n1\n---\n";
    });
  std::this_thread::sleep_for(milliseconds(500));
  const auto [status, took] = service.Stop();
  stop = true;
  for (std::thread& c : clients) c.join();
  EXPECT_EQ(status, 0);
  EXPECT_LT(took, milliseconds(5000));
  EXPECT_GT(paid, 0);
  EXPECT_EQ(IntegrityOf(service.database()), "ok");
  for (const gifts::CodeEntry& entry : gifts::OpenCodeStore(service.database())->List())
    EXPECT_EQ(entry.usesLeft, 100000 - paid);
}

}  // namespace
