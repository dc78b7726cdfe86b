/*
 * Accepts TCP connections, reads HTTP requests from them and passes each to a handler, whose reply
 * may come from another thread. Accept counts a connection in through Enter and gives it to a
 * Session, which goes round Read, OnRead, Write and OnWrite until it closes; its destructor counts
 * it out. Each session works on a strand of its own, so its fields need no lock, while the
 * counters and the session list are shared under one mutex. Pending callbacks own the session and
 * the shared state, so both can outlive the HttpServer object.
 */
#include "HttpServer.h"

#include <atomic>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <map>
#include <mutex>
#include <optional>

namespace gifts {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

class Session;

struct HttpServer::Shared {
  Shared(asio::io_context& io, ServerLimits limits, Handler handler)
      : io(io),
        acceptor(asio::make_strand(io)),
        retry(acceptor.get_executor()),
        limits(limits),
        handler(std::move(handler)) {}

  // Counts the connection in, unless it would pass a bound.
  bool Enter(const std::string& address) {
    const std::lock_guard lock(mutex);
    if (stopping || open >= limits.connections) return false;
    size_t& mine = perAddress[address];
    // Proxies skip only this bound, not the total above. They are matched in the form
    // ClientAddress gives, so an IPv6 proxy has to be listed as its network with the "/64" suffix.
    if (mine >= limits.connectionsPerAddress && !limits.proxies.contains(address)) return false;
    ++mine, ++open;
    return true;
  }
  void Leave(const std::string& address, Session* session) {
    const std::lock_guard lock(mutex);
    // Erased at zero, or the map would keep an entry for each address that ever connected.
    if (--perAddress[address] == 0) perAddress.erase(address);
    --open;
    sessions.erase(session);
  }

  asio::io_context& io;
  tcp::acceptor acceptor;
  asio::steady_timer retry;
  const ServerLimits limits;
  const Handler handler;
  mutable std::mutex mutex;
  // Set under the mutex, but Session::Read looks at it without the lock, so it has to be atomic.
  std::atomic<bool> stopping = false;
  size_t open = 0;
  std::map<std::string, size_t> perAddress;
  // Weak, because each session owns Shared: owning pointers here would form a cycle, and ~Session,
  // which counts the connection out, would not run.
  std::map<Session*, std::weak_ptr<Session>> sessions;
};

namespace {

// Tells HTTP parsing errors from socket errors and timeouts by their category; bad_target serves
// only to get hold of that category.
bool IsHttpError(const beast::error_code& ec) {
  return &ec.category() == &beast::error_code(http::error::bad_target).category();
}

Response Refusal(http::status status, const char* text) {
  Response res{status, 11};
  res.set(http::field::content_type, "text/plain; charset=utf-8");
  res.body() = text;
  res.keep_alive(false);
  return res;
}

}  // namespace

// One client connection: requests read one at a time, each against its own deadline.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, std::string address, std::shared_ptr<HttpServer::Shared> shared)
      : stream_(std::move(socket)), address_(std::move(address)), shared_(std::move(shared)) {}
  ~Session() { shared_->Leave(address_, this); }

  void Start() {
    asio::dispatch(stream_.get_executor(),
                   beast::bind_front_handler(&Session::Read, shared_from_this()));
  }
  // Closes the connection unless a request is being answered.
  void Stop() {
    asio::post(stream_.get_executor(), [self = shared_from_this()] {
      self->stopping_ = true;
      beast::error_code ignored;
      // The cancelled read reaches OnRead with an error, which closes the connection. If an answer
      // is under way, Write or the next Read sees stopping_ instead.
      if (!self->answering_) self->stream_.socket().cancel(ignored);
    });
  }

 private:
  void Read() {
    // The shared flag catches a session that was counted in but not yet listed when
    // HttpServer::Stop collected the sessions.
    if (stopping_ || shared_->stopping) return Close();
    // A parser takes a single message, so each request needs a new one. buffer_ is kept, as it may
    // already hold the start of the next request.
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(shared_->limits.largestHead));
    parser_->body_limit(shared_->limits.largestBody);
    // Set once for the whole request: a byte now and then does not extend it.
    stream_.expires_after(shared_->limits.readDeadline);
    http::async_read(stream_, buffer_, *parser_,
                     beast::bind_front_handler(&Session::OnRead, shared_from_this()));
  }

  void OnRead(beast::error_code ec, size_t) {
    if (ec == http::error::body_limit)
      return Write(Refusal(http::status::payload_too_large, "the body is too large\n"), false);
    // A head over its limit also ends here with 400. The two excluded errors mean that the client
    // ended the stream, between requests or within one, so there is nothing to answer.
    if (ec && IsHttpError(ec) && ec != http::error::end_of_stream &&
        ec != http::error::partial_message)
      return Write(Refusal(http::status::bad_request, "bad request\n"), false);
    if (ec || stopping_) return Close();
    answering_ = true;
    request_ = parser_->release();
    // The handler gets a reference to request_, which stays untouched until OnWrite. The reply
    // keeps the session alive and posts to its strand, since it may be called from any thread.
    shared_->handler(request_, address_, [self = shared_from_this()](Response res) {
      asio::post(self->stream_.get_executor(), [self, res = std::move(res)]() mutable {
        self->Write(std::move(res), self->request_.keep_alive());
      });
    });
  }

  void Write(Response res, bool keepOpen) {
    // Needed for refusals too, which come here without passing the handler: otherwise Stop would
    // cancel their write.
    answering_ = true;
    // Kept in a member because async_write needs the message to live until it completes.
    response_ = std::move(res);
    response_.version(11);
    response_.keep_alive(keepOpen && !stopping_);
    response_.prepare_payload();
    stream_.expires_after(shared_->limits.writeDeadline);
    http::async_write(stream_, response_,
                      beast::bind_front_handler(&Session::OnWrite, shared_from_this()));
  }

  void OnWrite(beast::error_code ec, size_t) {
    answering_ = false;
    if (ec || !response_.keep_alive()) return Close();
    request_ = {};
    Read();
  }

  void Close() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.close();
  }

  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  Request request_;
  Response response_;
  std::string address_;
  std::shared_ptr<HttpServer::Shared> shared_;
  bool answering_ = false, stopping_ = false;
};

std::string ClientAddress(const asio::ip::address& address) {
  if (address.is_v4()) return address.to_string();
  asio::ip::address_v6 v6 = address.to_v6();
  // Mapped addresses all share the same first 64 bits, so without this step every IPv4 client of a
  // dual-stack socket would count as one.
  if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
  asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  return asio::ip::address_v6(bytes).to_string() + "/64";
}

namespace {

void Accept(std::shared_ptr<HttpServer::Shared> shared) {
  shared->acceptor.async_accept(
      asio::make_strand(shared->io), [shared](beast::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !shared->acceptor.is_open()) return;
        if (ec) {
          // Out of descriptors, most likely: wait a little instead of spinning.
          shared->retry.expires_after(std::chrono::milliseconds(50));
          shared->retry.async_wait([shared](beast::error_code e) {
            if (!e) Accept(shared);
          });
          return;
        }
        beast::error_code peerError;
        const tcp::endpoint peer = socket.remote_endpoint(peerError);
        const std::string address = peerError ? "" : ClientAddress(peer.address());
        // A refused socket is closed by its destructor when this callback returns.
        if (!peerError && shared->Enter(address)) {
          auto session = std::make_shared<Session>(std::move(socket), address, shared);
          {
            const std::lock_guard lock(shared->mutex);
            shared->sessions[session.get()] = session;
          }
          session->Start();
        }
        Accept(shared);
      });
}

}  // namespace

HttpServer::HttpServer(asio::io_context& io, const tcp::endpoint& at, ServerLimits limits,
                       Handler handler)
    : shared_(std::make_shared<Shared>(io, limits, std::move(handler))) {
  tcp::acceptor& acceptor = shared_->acceptor;
  acceptor.open(at.protocol());
  // Has to precede bind: it lets a restarted server take the port while old connections still
  // linger in TIME_WAIT.
  acceptor.set_option(asio::socket_base::reuse_address(true));
  acceptor.bind(at);
  acceptor.listen(limits.backlog);
  Accept(shared_);
}

HttpServer::~HttpServer() {
  Stop();
}

unsigned short HttpServer::port() const {
  // If `at` had port 0, this is the port the system chose. Throws once the acceptor is closed.
  return shared_->acceptor.local_endpoint().port();
}

size_t HttpServer::openConnections() const {
  const std::lock_guard lock(shared_->mutex);
  return shared_->open;
}

void HttpServer::Stop() {
  // Declared outside the locked block on purpose: dropping the last reference to a session runs
  // Leave, which takes the same mutex and would deadlock.
  std::vector<std::shared_ptr<Session>> open;
  {
    const std::lock_guard lock(shared_->mutex);
    if (shared_->stopping) return;
    shared_->stopping = true;
    for (auto& [key, weak] : shared_->sessions)
      if (auto session = weak.lock()) open.push_back(std::move(session));
  }
  // The acceptor and the timer are used on this strand only, so closing them is posted there. `io`
  // must keep running for the shutdown to take place.
  asio::post(shared_->acceptor.get_executor(), [shared = shared_] {
    beast::error_code ignored;
    shared->acceptor.close(ignored);
    shared->retry.cancel();
  });
  for (auto& session : open) session->Stop();
}

}  // namespace gifts
