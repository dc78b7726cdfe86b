#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One request in flight. It ends once, either with an error text (the request failed, also
// for an HTTP status of 400 or above) or with the status and body of the reply.
class HttpRequest {
 public:
  bool done() const { return done_; }
  bool cancelled() const { return cancelled_; }
  // Empty when the request succeeded.
  const std::string& error() const { return error_; }
  long status() const { return status_; }
  const std::string& body() const { return body_; }

  // Ends the request at once with the error "cancelled"; the transfer stops at the next poll.
  void Cancel();

  // For the backends; a request that has ended ignores them.
  void Succeed(long status, std::string body);
  void Fail(std::string error);

 private:
  bool done_ = false;
  bool cancelled_ = false;
  std::string error_;
  long status_ = 0;
  std::string body_;
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

// The HTTP client of the game. Every call returns at once and never waits on the network;
// Poll advances every transfer and is called once per frame, on the main thread.
class Http {
 public:
  virtual ~Http() = default;
  // A POST of `fields` as an application/x-www-form-urlencoded body.
  virtual std::shared_ptr<HttpRequest> PostForm(const std::string& url,
                                                const FormFields& fields) = 0;
  virtual void Poll() = 0;
};

// The platform's own client: libcurl's on the desktop, the browser's fetch in a web page.
std::unique_ptr<Http> MakeHttp();

// name=value pairs joined by '&', each side percent-encoded (a space becomes '+').
std::string EncodeForm(const FormFields& fields);

}  // namespace engine
