/*
 * Serves HTTP on a free loopback port and answers each connection with the one fault chosen at
 * construction. The constructor binds and listens before it starts the accepting thread, so a
 * client can connect as soon as the object exists. That thread hands each connection to a thread
 * of its own, and all of them watch stopping_, which the destructor sets before it joins them.
 */
#include "gifts/FaultServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

constexpr const char* kGoodBody = "done\n-1\n500\n---\n";

int LoopbackSocket(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // The zeroed port asks the kernel to pick a free one, and getsockname reads back which it chose.
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    throw std::runtime_error("no loopback socket");
  port = ntohs(address.sin_port);
  return fd;
}

std::string Head(const std::string& status, const std::string& fields) {
  return "HTTP/1.1 " + status + "\r\n" + fields + "Connection: close\r\n\r\n";
}

std::string Sized(const std::string& status, const std::string& body) {
  return Head(status, "Content-Length: " + std::to_string(body.size()) + "\r\n") + body;
}

}  // namespace

int RefusingPort() {
  int port = 0;
  // The socket was bound but not put to listen, so its port number outlives it with no listener
  // behind it.
  close(LoopbackSocket(port));
  return port;
}

FaultServer::FaultServer(Fault fault) : fault_(fault) {
  listener_ = LoopbackSocket(port_);
  listen(listener_, 16);
  acceptor_ = std::thread([this] { Accept(); });
}

FaultServer::~FaultServer() {
  stopping_ = true;
  // The acceptor goes first because it is the thread that adds to clients_; once it has ended, the
  // loop below walks a vector that no longer changes. The listener closes last, since the acceptor
  // polls it.
  acceptor_.join();
  for (std::thread& client : clients_) client.join();
  close(listener_);
}

bool FaultServer::Pause(int millis) {
  // Sleeps in slices of 10 ms, so a long pause still notices stopping_ soon and the destructor's
  // joins stay short.
  for (int waited = 0; waited < millis; waited += 10) {
    if (stopping_) return false;
    usleep(10'000);
  }
  return !stopping_;
}

void FaultServer::Accept() {
  while (!stopping_) {
    pollfd ready{listener_, POLLIN, 0};
    // The 20 ms time-out brings the loop back to its stopping_ check even when nobody connects.
    if (poll(&ready, 1, 20) <= 0) continue;
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client >= 0) clients_.emplace_back([this, client] { Answer(client); });
  }
}

bool FaultServer::Send(int client, const std::string& bytes) {
  // MSG_NOSIGNAL turns a write to a client that has hung up into an error; without it SIGPIPE
  // would end the whole test process. A partial send counts as failure too.
  return send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
         static_cast<ssize_t>(bytes.size());
}

void FaultServer::Answer(int client) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos && !stopping_) {
    pollfd ready{client, POLLIN, 0};
    if (poll(&ready, 1, 20) <= 0) continue;
    const ssize_t got = recv(client, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    request.append(buffer, static_cast<size_t>(got));
  }
  switch (fault_) {
    case Fault::NotFound:
      Send(client, Sized("404 Not Found", "<html>no such page</html>"));
      break;
    case Fault::ServerError:
      Send(client, Sized("500 Internal Server Error", kGoodBody));
      break;
    case Fault::Silent:
      while (Pause(50)) {
      }
      break;
    case Fault::Drip:
      if (Send(client, Head("200 OK", "Content-Length: 1000\r\n")))
        while (Pause(100) && Send(client, "d")) {
        }
      break;
    case Fault::Reset: {
      // The body holds 16 of the 1000 bytes announced, so the client is still waiting for more
      // when the reset comes.
      Send(client, Head("200 OK", "Content-Length: 1000\r\n") + kGoodBody);
      const linger abort{1, 0};  // closing now sends a reset, not an orderly end
      setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
      break;
    }
    case Fault::Huge: {
      // 256 blocks of 16 KiB make 4 MiB at most; the loop ends sooner when the client hangs up and
      // Send fails.
      const std::string block(16 * 1024, 'a');
      if (Send(client, Head("200 OK", "") + kGoodBody))
        for (int i = 0; i < 256 && Send(client, block); ++i) {
        }
      break;
    }
    case Fault::HugeDeclared:
      Send(client, Head("200 OK", "Content-Length: 100000000\r\n") + kGoodBody);
      break;
    case Fault::Redirects:
      Send(client, Head("302 Found", "Location: " + url() + "\r\nContent-Length: 0\r\n"));
      break;
  }
  close(client);
}
