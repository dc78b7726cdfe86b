#pragma once

#include <emscripten/fetch.h>

#include <map>
#include <memory>
#include <string>

#include "platform/Http.h"
#include "platform/HttpLimits.h"

namespace engine {

// The HTTP client of a web page, on the browser's fetch. Replies arrive between frames; Poll
// ends the transfers that broke a limit. The errors read as the desktop client's do, so the
// game tells them apart alike: a request the browser could not make (refused, unreachable,
// refused by CORS) "couldn't connect", a timeout "Timeout was reached". The browser follows
// redirects itself and verifies every certificate.
class FetchHttp : public Http {
 public:
  explicit FetchHttp(HttpLimits limits = {});
  ~FetchHttp() override;
  FetchHttp(const FetchHttp&) = delete;
  FetchHttp& operator=(const FetchHttp&) = delete;

  std::shared_ptr<HttpRequest> PostForm(const std::string& url, const FormFields& fields) override;
  void Poll() override;

 private:
  struct Transfer {
    emscripten_fetch_t* fetch = nullptr;
    std::shared_ptr<HttpRequest> request;
    std::string body;  // the browser reads it after PostForm returns
    double started = 0;
    double lastProgress = 0;
    unsigned long long received = 0;
  };

  static void Succeeded(emscripten_fetch_t* fetch);
  static void Failed(emscripten_fetch_t* fetch);
  static void Progressed(emscripten_fetch_t* fetch);
  static Transfer* Find(emscripten_fetch_t* fetch);
  void End(unsigned id, const std::string& error);
  std::string Broken(const Transfer& t, double now) const;

  HttpLimits limits_;
  std::map<unsigned, std::unique_ptr<Transfer>>
      transfers_;  // held still: the browser reads the body
};

}  // namespace engine
