// What the gift service answers to requests the game would never send, and its commands.
#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <string>

#include "GiftService.h"
#include "gifts/ServiceProcess.h"

namespace {

struct Request {
  const char* name;
  std::string body;
  std::string contentType;
  int status;
};

class ServiceRequests : public testing::TestWithParam<Request> {};

TEST_P(ServiceRequests, AnswerWithTheirStatus) {
  ServiceProcess service;
  service.Add("*1", 5, {{-1, 5, ""}});
  const std::string url = service.url();
  const size_t path = url.find('/', url.find("//") + 2);
  httplib::Client client(url.substr(0, path));
  const auto reply = client.Post(url.substr(path), GetParam().body, GetParam().contentType);
  ASSERT_TRUE(reply) << httplib::to_string(reply.error());
  EXPECT_EQ(reply->status, GetParam().status);
}

const std::string kForm = "application/x-www-form-urlencoded";
INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceRequests,
    testing::Values(Request{"AKnownCode", "email=%2A1", kForm, 200},
                    Request{"AnUnknownCode", "email=%2A2", kForm, 200},
                    Request{"NotAForm", "email=%2A1", "text/plain", 400},
                    Request{"NoCodeField", "mail=%2A1", kForm, 400},
                    Request{"TwoCodeFields", "email=%2A1&email=%2A2", kForm, 400},
                    Request{"AnEmptyCode", "email=", kForm, 400},
                    Request{"AnOverlongCode", "email=" + std::string(65, '1'), kForm, 400},
                    Request{"ABodyOverItsLimit", "email=%2A1&x=" + std::string(5000, 'x'), kForm,
                            413}),
    [](const auto& info) { return std::string(info.param.name); });

// A browser page of the allowed origin may read the replies; pages of other origins may not.
TEST(GiftServiceOrigins, AnswerOnlyTheAllowedOrigin) {
  const std::string page = "http://127.0.0.1:8123";
  ServiceProcess service({"--allow-origin", page});
  service.Add("*1", 1, {{-1, 5, ""}});
  const std::string url = service.url();
  const size_t path = url.find('/', url.find("//") + 2);
  httplib::Client client(url.substr(0, path));
  const auto preflight =
      client.Options(url.substr(path), {{"Origin", page}, {"Access-Control-Request-Method", "POST"}});
  ASSERT_TRUE(preflight);
  EXPECT_EQ(preflight->status, 204);
  EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Origin"), page);
  EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Methods"), "POST");
  const auto other = client.Options(url.substr(path), {{"Origin", "http://127.0.0.1:9"}});
  ASSERT_TRUE(other);
  EXPECT_FALSE(other->has_header("Access-Control-Allow-Origin"));
  const auto redeemed = client.Post(url.substr(path), {{"Origin", page}}, "email=%2A1",
                                    "application/x-www-form-urlencoded");
  ASSERT_TRUE(redeemed);
  EXPECT_EQ(redeemed->body, "done\n-1\n5\n---\n");
  EXPECT_EQ(redeemed->get_header_value("Access-Control-Allow-Origin"), page);
}

TEST(GiftServiceOrigins, AllowNoPageUnlessTold) {
  ServiceProcess service;
  const std::string url = service.url();
  const size_t path = url.find('/', url.find("//") + 2);
  httplib::Client client(url.substr(0, path));
  const auto reply = client.Post(url.substr(path), {{"Origin", "http://127.0.0.1:8123"}},
                                 "email=%2A1", "application/x-www-form-urlencoded");
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->has_header("Access-Control-Allow-Origin"));
}

// Runs the service's command line; its exit status and what it printed.
std::pair<int, std::string> Command(const std::string& arguments) {
  const std::string line = std::string(TOWN_GIFTS) + " " + arguments + " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(line.c_str(), "r"), pclose);
  std::string out;
  char buffer[256];
  while (size_t got = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, got);
  const int status = pclose(pipe.release());
  return {WEXITSTATUS(status), out};
}

TEST(GiftServiceCommands, AddAndListCodes) {
  const std::string db = (NewTempFolder() / "codes.db").string();
  EXPECT_EQ(Command("add --db " + db + " --code '*5#' --uses 2 --gift -1 500 'first'").first, 0);
  EXPECT_EQ(Command("add --db " + db + " --code '*5#' --gift -1 1 again").first, 1);
  EXPECT_EQ(Command("add --db " + db + " --code '*6' --gift -1 1 \"$(printf 'a\\n---b')\"").first,
            1);
  EXPECT_EQ(Command("add --db " + db + " --code '*7' --gift -1 x why").first, 2);
  EXPECT_EQ(Command("add --db " + db + " --code '*8'").first, 1);
  const auto [status, listed] = Command("list --db " + db);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(listed, "*5#  uses left: 2\n  -1 500 first\n");
  std::filesystem::remove_all(std::filesystem::path(db).parent_path());
}

}  // namespace
