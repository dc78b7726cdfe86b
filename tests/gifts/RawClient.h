#pragma once

#include <chrono>
#include <string>
#include <string_view>

// A plain TCP client on loopback for what the game's client never sends: bytes of our
// choosing, slowly, from any 127.x.y.z address, so that one test can play many clients.
class RawClient {
 public:
  RawClient(int port, const std::string& from = "127.0.0.1");
  ~RawClient();
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool connected() const { return fd_ >= 0; }
  // False once the server has closed the connection.
  bool Send(std::string_view bytes);
  // Whether the server closes the connection within `within`; what it sent before is dropped.
  bool Closed(std::chrono::milliseconds within);
  // One reply on a kept connection: its head and the body its Content-Length announces.
  std::string ReadReply();
  // Everything until the server closes the connection or `within` has passed.
  std::string ReadAll(std::chrono::milliseconds within);

 private:
  bool Receive(std::string& into);

  int fd_ = -1;
  std::string pending_;  // received past the last reply read
};

struct HttpAnswer {
  int status = 0;  // 0: no answer
  std::string head, body;
};

// Splits a whole HTTP reply.
HttpAnswer ParseAnswer(const std::string& reply);
// One request on its own connection, answered within `within`.
HttpAnswer Exchange(int port, const std::string& request, const std::string& from = "127.0.0.1",
                    std::chrono::milliseconds within = std::chrono::seconds(10));
// A redeem as the game sends it.
std::string RedeemRequest(const std::string& encodedCode);
