#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Http.h"

namespace engine {

// An HTTP client with no network, for tests: it keeps every request it was given, and the
// test answers them (or not) in its own time.
class ScriptedHttp : public Http {
 public:
  struct Posted {
    std::string url;
    std::string body;  // as it would be sent
    std::shared_ptr<HttpRequest> request;
  };

  std::shared_ptr<HttpRequest> PostForm(const std::string& url, const FormFields& fields) override;
  void Poll() override { ++polls_; }

  const std::vector<Posted>& posted() const { return posted_; }
  HttpRequest& last() { return *posted_.back().request; }
  int polls() const { return polls_; }

 private:
  std::vector<Posted> posted_;
  int polls_ = 0;
};

}  // namespace engine
