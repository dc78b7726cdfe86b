// The gift window on the game's real HTTP client, against the gift service and against
// servers that fail in every way a network can.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "GiftService.h"
#include "gifts/FaultServer.h"
#include "gifts/FetchGifts.h"
#include "gifts/GiftMenu.h"
#include "gifts/ServiceProcess.h"
#include "platform/curl/CurlHttp.h"

namespace {

using Clock = std::chrono::steady_clock;
using F = Norvane::FetchGifts;

// Short enough to keep the suite quick; the faults run into them.
engine::HttpLimits TestLimits() {
  engine::HttpLimits limits;
  limits.connectMillis = 1000;
  limits.totalMillis = 2500;
  limits.stallSeconds = 1;
  return limits;
}
constexpr auto kLongestWait = std::chrono::milliseconds(2500 + 2000);

// The menu on the game's own client, its gift service at `url`.
struct NetworkMenu {
  explicit NetworkMenu(const std::string& url) : menu(&curl) { F::Instance->webserviceUrl = url; }

  // Runs frames, a few milliseconds apart, until the window stops downloading; returns how
  // many frames ran meanwhile.
  int FramesUntilAnswered() {
    const auto deadline = Clock::now() + kLongestWait;
    int frames = 0;
    while (menu.Shown("giftsDownloading") && Clock::now() < deadline) {
      usleep(5000);
      menu.Step();
      ++frames;
    }
    return frames;
  }

  engine::CurlHttp curl{TestLimits()};
  GiftMenu menu;
};

struct FaultCase {
  const char* name;
  std::optional<FaultServer::Fault> fault;  // none: the address alone fails
  std::string address;
  std::string F::*message;
  int leastFrames = 0;  // a wait that runs into a time-out sees many frames meanwhile
};
constexpr int kFramesOfAWait = 50;

class NetworkFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(NetworkFaults, EndInTheirMessageWhileFramesRun) {
  const FaultCase& c = GetParam();
  std::optional<FaultServer> server;
  if (c.fault) server.emplace(*c.fault);
  NetworkMenu network(server ? server->url() : c.address);
  network.menu.Dial("*1");
  EXPECT_GE(network.FramesUntilAnswered(), c.leastFrames);
  ASSERT_TRUE(network.menu.Shown("giftsError")) << "still waiting, or no error";
  SCOPED_TRACE(network.menu.log.lines().back().text);
  EXPECT_EQ(network.menu.window().errorText->text, F::Instance->*c.message);
  EXPECT_FALSE(network.menu.Shown("giftCard"));
  EXPECT_TRUE(network.menu.Press("giftsClose"));
  EXPECT_FALSE(network.menu.Shown("giftsWindow"));
}

using Fault = FaultServer::Fault;
INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkFaults,
    testing::Values(
        FaultCase{
            "UnresolvableHost", {}, "http://gifts.invalid/redeem", &F::noInternetErrorMessage},
        FaultCase{"RefusedPort",
                  {},
                  "http://127.0.0.1:" + std::to_string(RefusingPort()) + "/redeem",
                  &F::serverNotAvailableErrorMessage},
        FaultCase{"NotFound", Fault::NotFound, "", &F::serverNotAvailableErrorMessage},
        FaultCase{"ServerErrorWithAGoodLookingBody", Fault::ServerError, "",
                  &F::generalErrorMessage},
        FaultCase{"NeverAnswers", Fault::Silent, "", &F::generalErrorMessage, kFramesOfAWait},
        FaultCase{"DripFeed", Fault::Drip, "", &F::generalErrorMessage, kFramesOfAWait},
        FaultCase{"ResetMidBody", Fault::Reset, "", &F::generalErrorMessage},
        FaultCase{"HugeBody", Fault::Huge, "", &F::generalErrorMessage},
        FaultCase{"HugeAnnouncedBody", Fault::HugeDeclared, "", &F::generalErrorMessage},
        FaultCase{"EndlessRedirects", Fault::Redirects, "", &F::generalErrorMessage},
        FaultCase{"NoHttpAtAll", {}, "file:///etc/passwd", &F::generalErrorMessage}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GiftService, ACodeDialledOnThePhonePaysItsCoinsOnce) {
  ServiceProcess service;
  service.Add("*12#", 1, {{-1, 500, "هدیهٔ ۱۴۰۲"}});
  NetworkMenu network(service.url());
  const int before = network.menu.coins();
  network.menu.Dial("*12#");
  network.FramesUntilAnswered();
  ASSERT_TRUE(network.menu.Shown("giftCard"));
  network.menu.Press("giftCollect");
  EXPECT_EQ(network.menu.coins(), before + 500);
  network.menu.Press("giftsClose");
  network.menu.Dial("*12#");
  network.FramesUntilAnswered();
  EXPECT_TRUE(network.menu.Shown("giftsNone"));
  EXPECT_EQ(network.menu.coins(), before + 500);
}

// Every sign the form encoding must carry reaches the service as it was sent.
TEST(GiftService, DecodesTheCodeAsSent) {
  ServiceProcess service;
  const std::string code = "*1+2&3=4 %#";
  service.Add(code, 1, {{7, 1, ""}});
  engine::CurlHttp curl(TestLimits());
  const auto request = curl.PostForm(service.url(), {{"email", code}});
  for (const auto deadline = Clock::now() + kLongestWait;
       !request->done() && Clock::now() < deadline;)
    usleep(2000), curl.Poll();
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->body(), "done\n7\n1\n---\n");
}

TEST(GiftService, AOneTimeCodePaysOnceToFiftyClientsAtOnce) {
  ServiceProcess service;
  service.Add("*777", 1, {{-1, 500, "once"}});
  // A burst of fifty connections overflows the service's accept queue: some are answered
  // only after the first retry of their connection, a second later. The limits are wide
  // because a loaded machine or a sanitizer build answers fifty requests slowly.
  engine::HttpLimits limits = TestLimits();
  limits.connectMillis = limits.totalMillis = 30000;
  limits.stallSeconds = 30;
  engine::CurlHttp curl(limits);
  std::vector<std::shared_ptr<engine::HttpRequest>> requests;
  for (int i = 0; i < 50; ++i)
    requests.push_back(curl.PostForm(service.url(), {{"email", "*777"}}));
  const auto allDone = [&] {
    return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->done(); });
  };
  for (const auto deadline = Clock::now() + std::chrono::seconds(35);
       !allDone() && Clock::now() < deadline;)
    usleep(2000), curl.Poll();
  int paid = 0, refused = 0;
  for (const auto& r : requests) {
    EXPECT_EQ(r->error(), "");
    paid += r->body() == "done\n-1\n500\nonce\n---\n";
    refused += r->body() == gifts::kNotDoneReply;
  }
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(refused, 49);
}

}  // namespace
