#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/Http.h"
#include "platform/HttpLimits.h"

namespace engine {

// The HTTP client on libcurl's multi interface: Poll does the work that is ready and returns,
// so the frame never waits on the network (names are looked up on libcurl's own thread).
// TLS certificates and host names are always verified; only http and https are spoken.
class CurlHttp : public Http {
 public:
  explicit CurlHttp(HttpLimits limits = {});
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  std::shared_ptr<HttpRequest> PostForm(const std::string& url, const FormFields& fields) override;
  void Poll() override;

 private:
  struct Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<HttpRequest> request;
    std::string body;
    size_t largest = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
  };

  static size_t Receive(char* data, size_t size, size_t count, void* transfer);
  void Configure(Transfer& t, const std::string& url, const std::string& body) const;
  static void Finish(Transfer& t, CURLcode result);
  void Remove(Transfer& t);

  HttpLimits limits_;
  CURLM* multi_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
