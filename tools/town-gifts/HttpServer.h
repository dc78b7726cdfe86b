#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace gifts {

using Request = boost::beast::http::request<boost::beast::http::string_body>;
using Response = boost::beast::http::response<boost::beast::http::string_body>;
// Sends the answer to a request; may be called from any thread, once.
using Reply = std::function<void(Response)>;
// `address` is the client's, IPv6 ones cut to their network (the first 64 bits).
using Handler = std::function<void(const Request&, const std::string& address, Reply)>;

struct ServerLimits {
  size_t connections = 10000;
  size_t connectionsPerAddress = 64;
  // Load balancers in front of the service: their connections are many clients'.
  std::set<std::string> proxies;
  // From the first byte awaited to the last of the body, however slowly they come.
  std::chrono::milliseconds readDeadline{5000};
  std::chrono::milliseconds writeDeadline{5000};
  int backlog = 4096;
  size_t largestHead = 8192;
  size_t largestBody = 4096;
};

// An HTTP/1.1 server on the threads that run `io`. No client holds more than its connections:
// each request must arrive whole before its deadline, and a connection over a bound is closed
// as soon as it is accepted. A head or body that breaks HTTP gets 400, a body over its bound 413.
class HttpServer {
 public:
  HttpServer(boost::asio::io_context& io, const boost::asio::ip::tcp::endpoint& at,
             ServerLimits limits, Handler handler);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  unsigned short port() const;
  // Stops accepting and closes the connections that wait for a request; requests being
  // answered are answered, and their connections closed.
  void Stop();
  size_t openConnections() const;

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

// The address that per-client bounds count: IPv4 as it is, IPv6 cut to its first 64 bits.
std::string ClientAddress(const boost::asio::ip::address& address);

}  // namespace gifts
