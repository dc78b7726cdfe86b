/*
 * Speaks to a server over one blocking TCP socket, and polls before each read so that a silent
 * server cannot hang a test. ReadReply cuts single replies out of a kept connection and saves the
 * surplus in pending_; ReadAll and Closed read the socket directly and do not look at pending_.
 * When connecting fails, fd_ stays -1: sending then fails, reading gives nothing and Closed
 * answers true. Exchange runs connect, send, ReadAll and ParseAnswer in a row, and returns early
 * only if the server closes, which RedeemRequest asks for.
 */
#include "gifts/RawClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

RawClient::RawClient(int port, const std::string& from) {
  fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in local{}, server{};
  local.sin_family = server.sin_family = AF_INET;
  inet_pton(AF_INET, from.c_str(), &local.sin_addr);
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  server.sin_port = htons(static_cast<uint16_t>(port));
  // Binding fixes the address the server sees as the client's. The local port is left 0, so the
  // system picks a free one.
  if (fd_ >= 0 && (bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
                   connect(fd_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0)) {
    close(fd_);
    fd_ = -1;
  }
}

RawClient::~RawClient() {
  if (fd_ >= 0) close(fd_);
}

bool RawClient::Send(std::string_view bytes) {
  while (fd_ >= 0 && !bytes.empty()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test program. send may take only part of the bytes, hence the loop.
    const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return fd_ >= 0;
}

std::string RawClient::ReadAll(std::chrono::milliseconds within) {
  std::string got;
  // The deadline is fixed once and each poll gets what is left of it, so a server that drips bytes
  // cannot stretch the wait: after 300 of 1000 ms, poll waits 700 at most.
  const auto deadline = std::chrono::steady_clock::now() + within;
  while (fd_ >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd p{fd_, POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[4096];
    const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    got.append(buffer, static_cast<size_t>(n));
  }
  return got;
}

// Appends one chunk. The ten seconds hold for each chunk, not for a whole reply.
bool RawClient::Receive(std::string& into) {
  pollfd p{fd_, POLLIN, 0};
  char buffer[4096];
  if (fd_ < 0 || poll(&p, 1, 10000) <= 0) return false;
  const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
  if (n <= 0) return false;
  into.append(buffer, static_cast<size_t>(n));
  return true;
}

std::string RawClient::ReadReply() {
  std::string got = std::move(pending_);
  pending_.clear();
  for (;;) {
    const size_t head = got.find("\r\n\r\n");
    if (head != std::string::npos) {
      const size_t field = got.find("Content-Length: ");
      // A missing field gives npos and one inside the body lies past `head`; both fail the
      // comparison and mean length 0. With the blank line at 40 and a length of 5, the reply ends
      // at 40 + 4 + 5 = 49, and of 60 bytes received 11 wait in pending_.
      const size_t length = field < head ? std::stoul(got.substr(field + 16)) : 0;
      if (got.size() >= head + 4 + length) {
        pending_ = got.substr(head + 4 + length);
        got.resize(head + 4 + length);
        return got;
      }
    }
    // On a timeout or a closed connection the caller gets the incomplete reply as it is.
    if (!Receive(got)) return got;
  }
}

bool RawClient::Closed(std::chrono::milliseconds within) {
  const auto deadline = std::chrono::steady_clock::now() + within;
  while (fd_ >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd p{fd_, POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[4096];
    if (recv(fd_, buffer, sizeof buffer, 0) <= 0) return true;
  }
  return true;
}

HttpAnswer ParseAnswer(const std::string& reply) {
  HttpAnswer answer;
  const size_t end = reply.find("\r\n\r\n");
  if (reply.rfind("HTTP/1.1 ", 0) != 0 || end == std::string::npos) return answer;
  answer.status = std::stoi(reply.substr(9, 3));
  answer.head = reply.substr(0, end);
  answer.body = reply.substr(end + 4);
  return answer;
}

HttpAnswer Exchange(int port, const std::string& request, const std::string& from,
                    std::chrono::milliseconds within) {
  RawClient client(port, from);
  client.Send(request);
  return ParseAnswer(client.ReadAll(within));
}

// The code must come already percent-encoded. Content-Length covers the field name too: "%2A1"
// makes a body of 6 + 4 = 10 bytes.
std::string RedeemRequest(const std::string& encodedCode) {
  const std::string body = "email=" + encodedCode;
  return "POST /redeem HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
         "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}
