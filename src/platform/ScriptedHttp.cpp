/*
 * Records each form post and shares one request object between caller and test, so an answer set
 * on it reaches both.
 */
#include "platform/ScriptedHttp.h"

namespace engine {

std::shared_ptr<HttpRequest> ScriptedHttp::PostForm(const std::string& url,
                                                    const FormFields& fields) {
  auto request = std::make_shared<HttpRequest>();
  posted_.push_back({url, EncodeForm(fields), request});
  return request;
}

}  // namespace engine
