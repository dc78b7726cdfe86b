#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// A loopback HTTP server that misbehaves in one chosen way, for the client's fault tests.
class FaultServer {
 public:
  enum class Fault {
    NotFound,      // 404 with a page
    ServerError,   // 500 whose body reads like a good reply
    Silent,        // reads the request and never answers
    Drip,          // a byte every 100 ms, forever
    Reset,         // half the announced body, then a connection reset
    Huge,          // a body far over any cap, with no length announced
    HugeDeclared,  // announces a body far over any cap
    Redirects,     // sends the client back to itself, again and again
  };

  explicit FaultServer(Fault fault);
  ~FaultServer();
  FaultServer(const FaultServer&) = delete;
  FaultServer& operator=(const FaultServer&) = delete;

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/redeem"; }

 private:
  void Accept();
  void Answer(int client);
  bool Send(int client, const std::string& bytes);
  bool Pause(int millis);  // false once stopping

  Fault fault_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  std::vector<std::thread> clients_;
};

// A loopback port where nothing listens.
int RefusingPort();
