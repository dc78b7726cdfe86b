/*
 * Sends form posts through one libcurl multi handle without blocking the game. PostForm() sets up
 * a transfer and returns its request at once; the network work happens in Poll(), which has to be
 * called regularly. Receive() gathers the reply, Finish() turns the outcome into success or an
 * error text, and Remove() releases the handle. A transfer with a null handle is finished and
 * waits to be erased.
 */
#include "platform/curl/CurlHttp.h"

#include <algorithm>

namespace engine {
namespace {

// The texts the game tells apart: a failed name look-up says "resolve", a refused connection
// "couldn't connect" (libcurl's own words), a missing page "not found".
std::string TransportError(CURLcode result, const char* detail) {
  std::string text = curl_easy_strerror(result);
  if (*detail) text.append(": ").append(detail);
  return text;
}

std::string StatusError(long status) {
  if (status == 404) return "HTTP 404 not found";
  return "HTTP " + std::to_string(status) + " from the server";
}

}  // namespace

CurlHttp::CurlHttp(HttpLimits limits) : limits_(limits) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
  for (auto& t : transfers_) {
    // Each easy handle leaves the multi handle before either is cleaned up, as libcurl requires.
    // Failing the request tells its holder that no reply will come.
    curl_multi_remove_handle(multi_, t->easy);
    curl_easy_cleanup(t->easy);
    t->request->Fail("the HTTP client was closed");
  }
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

std::shared_ptr<HttpRequest> CurlHttp::PostForm(const std::string& url, const FormFields& fields) {
  auto request = std::make_shared<HttpRequest>();
  auto transfer = std::make_unique<Transfer>();
  transfer->easy = curl_easy_init();
  transfer->request = request;
  transfer->largest = limits_.largestReply;
  // Trouble at the start is reported through the request as well, so the caller never gets a null
  // pointer.
  if (!multi_ || !transfer->easy) {
    if (transfer->easy) curl_easy_cleanup(transfer->easy);
    request->Fail("the HTTP client could not start a request");
    return request;
  }
  Configure(*transfer, url, EncodeForm(fields));
  curl_multi_add_handle(multi_, transfer->easy);
  // The transfer stays at its heap address when the vector grows, which matters because libcurl
  // holds pointers to it and to its error buffer.
  transfers_.push_back(std::move(transfer));
  return request;
}

void CurlHttp::Configure(Transfer& t, const std::string& url, const std::string& body) const {
  CURL* e = t.easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  // The size must be set before the copy below, which otherwise stops at the first zero byte. The
  // copy is needed because the body is a temporary of PostForm().
  curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlHttp::Receive);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectMillis);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits_.totalMillis);
  // Gives up when less than one byte per second arrives for stallSeconds, well before the total
  // limit if that is long.
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, limits_.stallSeconds);
  // Helps only when the server announces a size; Receive() enforces the same cap on what really
  // arrives.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.largestReply));
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, limits_.mostRedirects);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
}

// Stops the transfer once the reply would pass its cap, whatever the server claimed.
size_t CurlHttp::Receive(char* data, size_t size, size_t count, void* transfer) {
  auto& t = *static_cast<Transfer*>(transfer);
  const size_t bytes = size * count;
  // Subtracting cannot wrap, since the body never exceeds the cap. With a cap of 100 and 90 bytes
  // held, 10 more are taken and 11 refused.
  if (bytes > t.largest - t.body.size()) {
    t.tooLarge = true;
    // Returning fewer bytes than were offered makes libcurl abort with a write error; tooLarge
    // lets Finish() give the real reason.
    return 0;
  }
  t.body.append(data, bytes);
  return bytes;
}

void CurlHttp::Poll() {
  for (auto& t : transfers_)
    if (t->request->cancelled()) Remove(*t);
  std::erase_if(transfers_, [](const auto& t) { return !t->easy; });
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                 [&](const auto& t) { return t->easy == message->easy_handle; });
    if (it == transfers_.end()) continue;
    // The handle must still exist for Finish() to read its status, and removing it invalidates the
    // message. Erasing waits until the loop is over.
    Finish(**it, message->data.result);
    Remove(**it);
  }
  std::erase_if(transfers_, [](const auto& t) { return !t->easy; });
}

void CurlHttp::Finish(Transfer& t, CURLcode result) {
  if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    t.request->Fail("the reply is larger than " + std::to_string(t.largest) + " bytes");
    return;
  }
  if (result != CURLE_OK) {
    t.request->Fail(TransportError(result, t.error));
    return;
  }
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  // Redirects are already followed, so a 3xx left here is an error like 4xx and 5xx.
  if (status < 200 || status >= 300) {
    t.request->Fail(StatusError(status));
    return;
  }
  t.request->Succeed(status, std::move(t.body));
}

void CurlHttp::Remove(Transfer& t) {
  curl_multi_remove_handle(multi_, t.easy);
  curl_easy_cleanup(t.easy);
  t.easy = nullptr;
}

std::unique_ptr<Http> MakeHttp() {
  return std::make_unique<CurlHttp>();
}

}  // namespace engine
