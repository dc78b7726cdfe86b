// What the gift service answers to requests the game would never send, and its commands.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <string>

#include "CodeStore.h"
#include "GiftService.h"
#include "gifts/RawClient.h"
#include "gifts/ServiceProcess.h"

namespace {

// One request, sent byte for byte so that it may be malformed, and what must come of it. The uses
// are checked beside the status because 200 alone doesn't tell a paid code from an unknown one;
// usesAfter left at 5 says that the request spent nothing.
struct Request {
  const char* name;
  std::string bytes;
  int status;
  int64_t usesAfter = 5;  // the known code's, which starts with 5
};

class ServiceRequests : public testing::TestWithParam<Request> {};

int64_t UsesLeft(const std::string& database, const std::string& code) {
  for (const gifts::CodeEntry& entry : gifts::OpenCodeStore(database)->List())
    if (entry.code == code) return entry.usesLeft;
  return -1;
}

// Each case starts a service of its own, so the 5 uses don't run down from one case to the next.
TEST_P(ServiceRequests, AnswerWithTheirStatus) {
  ServiceProcess service;
  service.Add("*1", 5, {{-1, 5, ""}});
  const HttpAnswer answer = Exchange(service.port(), GetParam().bytes);
  EXPECT_EQ(answer.status, GetParam().status) << answer.head;
  EXPECT_EQ(UsesLeft(service.database(), "*1"), GetParam().usesAfter);
}

// The length is counted from the body, so a request built here is wrong only where its case makes
// it so. The negative length and the line that isn't HTTP have to be written out by hand.
std::string Post(const std::string& body, const std::string& contentType,
                 const std::string& target = "/redeem") {
  return "POST " + target +
         " HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Type: " + contentType +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

const std::string kForm = "application/x-www-form-urlencoded";
// %2A is the escaped *, so email=%2A1 names the code the test has added. Only the first two cases
// pay, taking 5 to 4. An unknown code still makes a well-formed request and gets 200; 400 is for
// what doesn't hold one usable code in a form, and 413, 404 and 405 are for the body's size, the
// path and the method.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceRequests,
    testing::Values(
        Request{"AKnownCode", Post("email=%2A1", kForm), 200, 4},
        Request{"AFormWithItsCharset", Post("email=%2A1", kForm + "; charset=UTF-8"), 200, 4},
        Request{"AnUnknownCode", Post("email=%2A2", kForm), 200},
        Request{"NotAForm", Post("email=%2A1", "text/plain"), 400},
        Request{"NoCodeField", Post("mail=%2A1", kForm), 400},
        Request{"TwoCodeFields", Post("email=%2A1&email=%2A1", kForm), 400},
        Request{"AnotherFieldBeside", Post("email=%2A1&x=1", kForm), 400},
        Request{"TheCodeInTheAddressOnly", Post("", kForm, "/redeem?email=%2A1"), 400},
        Request{"ABrokenEscape", Post("email=%2A1%", kForm), 400},
        Request{"AnEmptyCode", Post("email=", kForm), 400},
        Request{"AnOverlongCode", Post("email=" + std::string(65, '1'), kForm), 400},
        Request{"ABodyOverItsLimit", Post("email=%2A1&x=" + std::string(5000, 'x'), kForm), 413},
        Request{"ANegativeLength",
                "POST /redeem HTTP/1.1\r\nHost: x\r\nContent-Type: " + kForm +
                    "\r\nContent-Length: -5\r\n\r\nemail=%2A1",
                400},
        Request{"NotHttp", "email=%2A1\r\n\r\n", 400},
        Request{"AnotherPath", Post("email=%2A1", kForm, "/other"), 404},
        Request{"AGet", "GET /redeem?email=%2A1 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
                405},
        Request{"TheHealth", "GET /health HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 200}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GiftServiceLog, NamesEveryRequestWithoutItsCode) {
  ServiceProcess service;
  service.Add("*2468", 1, {{-1, 5, ""}});
  EXPECT_EQ(Exchange(service.port(), RedeemRequest("%2A2468")).body, "done\n-1\n5\n---\n");
  EXPECT_EQ(Exchange(service.port(), RedeemRequest("%2A2468")).body, gifts::kNotDoneReply);
  const std::string log = service.Output();
  // Looks for the digits alone, which would match both *2468 and its escaped form %2A2468.
  EXPECT_EQ(log.find("2468"), std::string::npos) << log;
  const size_t paid = log.find(" 127.0.0.1 code=");
  ASSERT_NE(paid, std::string::npos) << log;
  // The text found is 16 characters long, so the 12 after it are what the log shows for the code.
  // The paid and the refused redeem must carry the same 12, and the spent code is logged as
  // unknown.
  const std::string hash = log.substr(paid + 16, 12);
  EXPECT_NE(log.find(hash + " paid "), std::string::npos) << log;
  EXPECT_NE(log.find(hash + " unknown "), std::string::npos) << log;
}

// A browser page of the allowed origin may read the replies; pages of other origins may not.
TEST(GiftServiceOrigins, AnswerOnlyTheAllowedOrigin) {
  const std::string page = "http://127.0.0.1:8123";
  ServiceProcess service({"--allow-origin", page});
  service.Add("*1", 1, {{-1, 5, ""}});
  const auto preflight = [&](const std::string& origin) {
    return Exchange(service.port(),
                    "OPTIONS /redeem HTTP/1.1\r\nHost: x\r\nOrigin: " + origin +
                        "\r\nAccess-Control-Request-Method: POST\r\nConnection: close\r\n\r\n");
  };
  const HttpAnswer allowed = preflight(page);
  EXPECT_EQ(allowed.status, 204);
  EXPECT_NE(allowed.head.find("Access-Control-Allow-Origin: " + page), std::string::npos);
  EXPECT_NE(allowed.head.find("Access-Control-Allow-Methods: POST"), std::string::npos);
  EXPECT_EQ(preflight("http://127.0.0.1:9").head.find("Access-Control"), std::string::npos);
  std::string redeem = RedeemRequest("%2A1");
  redeem.insert(redeem.find("\r\n") + 2, "Origin: " + page + "\r\n");
  const HttpAnswer redeemed = Exchange(service.port(), redeem);
  EXPECT_EQ(redeemed.body, "done\n-1\n5\n---\n");
  // A browser checks this header on the reply itself too, not just on the preflight's, before it
  // lets the page read it.
  EXPECT_NE(redeemed.head.find("Access-Control-Allow-Origin: " + page), std::string::npos);
}

TEST(GiftServiceOrigins, AllowNoPageUnlessTold) {
  ServiceProcess service;
  std::string redeem = RedeemRequest("%2A1");
  redeem.insert(redeem.find("\r\n") + 2, "Origin: http://127.0.0.1:8123\r\n");
  EXPECT_EQ(Exchange(service.port(), redeem).head.find("Access-Control"), std::string::npos);
}

// Runs the service's command line; its exit status and what it printed.
std::pair<int, std::string> Command(const std::string& arguments) {
  // The shell parses this line, so callers quote codes such as '*5#' themselves; 2>&1 brings the
  // error messages into the same output.
  const std::string line = std::string(TOWN_GIFTS) + " " + arguments + " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(line.c_str(), "r"), pclose);
  std::string out;
  char buffer[256];
  while (size_t got = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, got);
  // Released first, or the pointer's deleter would close the pipe a second time. pclose gives a
  // wait status, from which WEXITSTATUS takes the exit code.
  const int status = pclose(pipe.release());
  return {WEXITSTATUS(status), out};
}

TEST(GiftServiceCommands, AddAndListCodes) {
  const std::filesystem::path folder = NewTempFolder();
  const std::string db = (folder / "codes.db").string();
  EXPECT_EQ(Command("add --db " + db + " --code '*5#' --uses 2 --gift -1 500 'first'").first, 0);
  // Adding a code twice fails and leaves the first entry as it was, as the listing below shows. In
  // these cases 1 means a refused code or gift, and 2 an argument that can't be read, such as the
  // amount x.
  EXPECT_EQ(Command("add --db " + db + " --code '*5#' --gift -1 1 again").first, 1);
  // The shell's printf makes a real line break, so the text has a line that begins with ---, the
  // mark that ends a gift in the reply.
  EXPECT_EQ(Command("add --db " + db + " --code '*6' --gift -1 1 \"$(printf 'a\\n---b')\"").first,
            1);
  EXPECT_EQ(Command("add --db " + db + " --code '*7' --gift -1 x why").first, 2);
  EXPECT_EQ(Command("add --db " + db + " --code '*8'").first, 1);
  EXPECT_EQ(
      Command("add --db " + db + " --code '*9' --expires 2031-02-03T04:05 --gift 7 1 ''").first, 0);
  EXPECT_EQ(Command("add --db " + db + " --code '*4' --expires 2031-02-30x --gift 7 1 ''").first,
            2);
  const auto [status, listed] = Command("list --db " + db);
  EXPECT_EQ(status, 0);
  // The refused adds have left nothing behind; *9 was added without --uses and has 1.
  EXPECT_EQ(
      listed,
      "*5#  uses left: 2\n  -1 500 first\n*9  uses left: 1  expires: 2031-02-03T04:05\n  7 1 \n");
  std::filesystem::remove_all(folder);
}

// What the game could not use is refused, with the reason.
TEST(GiftServiceCommands, RefuseWhatThePhoneOrTheGameCannotUse) {
  const std::filesystem::path folder = NewTempFolder();
  const std::string add = "add --db " + (folder / "codes.db").string() + " ";
  std::string elevenGifts;
  for (int i = 0; i < 11; ++i) elevenGifts += " --gift 7 1 ''";
  const std::pair<std::string, std::string> refused[] = {
      {"--code '*123456789012345678901' --gift -1 5 ''", "at most 20 keys"},
      {"--code '*12a' --gift -1 5 ''", "only the keys"},
      {"--code '12#' --gift -1 5 ''", "begins with *"},
      {"--code '*1'" + elevenGifts, "at most 10 gifts"},
      {"--code '*1' --gift -1 0 ''", "positive"},
      {"--code '*1' --gift -10 -5 ''", "positive"},
  };
  for (const auto& [arguments, why] : refused) {
    const auto [status, said] = Command(add + arguments);
    EXPECT_EQ(status, 1) << arguments;
    EXPECT_NE(said.find(why), std::string::npos) << arguments << ": " << said;
  }
  // The star and 19 digits are exactly 20 keys, the most allowed. Gift 7 may have a negative
  // amount, while gifts -1 and -10 above need a positive one.
  EXPECT_EQ(Command(add + "--code '*1234567890123456789' --gift 7 -3 ''").first, 0);
  std::filesystem::remove_all(folder);
}

}  // namespace
