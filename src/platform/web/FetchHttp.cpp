/*
 * Sends form posts through Emscripten's fetch and reports each outcome on the HttpRequest handed
 * back to the caller. PostForm starts a transfer and files it under its fetch id; the browser's
 * callbacks find it again through the one current client. Poll must be called regularly, as it
 * alone notices cancelled, stalled and slow-to-answer transfers. Once filed, a transfer ends
 * through End or the destructor, which close its fetch.
 */
#include "platform/web/FetchHttp.h"

#include <emscripten.h>

#include <cstring>
#include <vector>

namespace engine {
namespace {

// The fetch library reads names and values in turn up to the closing null.
const char* const kFormHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};

std::string StatusError(long status) {
  if (status == 404) return "HTTP 404 not found";
  return "HTTP " + std::to_string(status) + " from the server";
}

std::string TooLarge(size_t largest) {
  return "the reply is larger than " + std::to_string(largest) + " bytes";
}

bool SpokenScheme(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// Callbacks come from the page's event loop, which has one client.
FetchHttp* current = nullptr;

// Closing a fetch in flight frees it but leaves the browser's request running, whose events
// would then write into freed memory: the request is stopped and silenced first (the
// library's request ids are one more than their places in its list).
void Close(emscripten_fetch_t* fetch) {
  constexpr unsigned short kDone = 4;
  // A finished request has nothing left to abort, so only one still under way is silenced and
  // stopped.
  if (fetch->readyState != kDone)
    EM_ASM(
        {
          const request = Fetch.xhrs[$0 - 1];
          if (!request) return;
          request.onload = request.onerror = request.onprogress = request.ontimeout =
              request.onreadystatechange = null;
          request.abort();
        },
        fetch->id);
  emscripten_fetch_close(fetch);
}

}  // namespace

FetchHttp::FetchHttp(HttpLimits limits) : limits_(limits) {
  current = this;
}

FetchHttp::~FetchHttp() {
  // Cleared first: closing an open fetch calls back its error, and Find must then return null so
  // that Failed does not erase from transfers_ during this loop.
  current = nullptr;
  for (auto& [id, t] : transfers_) {
    t->request->Fail("the HTTP client was closed");
    Close(t->fetch);
  }
}

std::shared_ptr<HttpRequest> FetchHttp::PostForm(const std::string& url, const FormFields& fields) {
  auto request = std::make_shared<HttpRequest>();
  if (!SpokenScheme(url)) {
    request->Fail("Unsupported protocol: " + url);
    return request;
  }
  // Allocated on its own so that the body keeps its address when ownership moves into the map; the
  // browser holds a pointer to it.
  auto transfer = std::make_unique<Transfer>();
  Transfer& t = *transfer;
  t.request = request;
  t.body = EncodeForm(fields);
  t.started = t.lastProgress = emscripten_get_now();
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "POST");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.requestHeaders = kFormHeaders;
  attr.requestData = t.body.data();
  attr.requestDataSize = t.body.size();
  attr.timeoutMSecs = static_cast<unsigned>(limits_.totalMillis);
  attr.onsuccess = &FetchHttp::Succeeded;
  attr.onerror = &FetchHttp::Failed;
  attr.onprogress = &FetchHttp::Progressed;
  // The browser reads the body as it sends it, after this returns: the transfer keeps it.
  t.fetch = emscripten_fetch(&attr, url.c_str());
  if (!t.fetch) {
    request->Fail("the HTTP client could not start a request");
    return request;
  }
  // From here on the callbacks and Poll can find the transfer by its fetch id.
  transfers_.emplace(t.fetch->id, std::move(transfer));
  return request;
}

// Null when the client is gone or the transfer has already ended, which lets late callbacks return
// without touching anything.
FetchHttp::Transfer* FetchHttp::Find(emscripten_fetch_t* fetch) {
  if (!current) return nullptr;
  const auto it = current->transfers_.find(fetch->id);
  return it == current->transfers_.end() ? nullptr : it->second.get();
}

void FetchHttp::Succeeded(emscripten_fetch_t* fetch) {
  Transfer* t = Find(fetch);
  if (!t) return;
  const long status = fetch->status;
  // Size is judged before status, so an oversized error page is reported as too large.
  if (fetch->numBytes > current->limits_.largestReply) {
    current->End(fetch->id, TooLarge(current->limits_.largestReply));
  } else if (status < 200 || status >= 300) {
    current->End(fetch->id, StatusError(status));
  } else {
    // The reply is copied out before End closes the fetch, which frees its data. The empty error
    // tells End that the request already has its result.
    t->request->Succeed(status, std::string(fetch->data, fetch->numBytes));
    current->End(fetch->id, {});
  }
}

void FetchHttp::Failed(emscripten_fetch_t* fetch) {
  const Transfer* t = Find(fetch);
  if (!t) return;
  // A status from 400 to 599 means the server did answer. Otherwise only the time elapsed can tell
  // a timeout from a failed connection.
  const long status = fetch->status;
  // The browser says nothing of why a request could not be made.
  if (status >= 400 && status < 600)
    current->End(fetch->id, StatusError(status));
  else if (emscripten_get_now() - t->started >= current->limits_.totalMillis)
    current->End(fetch->id, "Timeout was reached");
  else
    current->End(fetch->id, "Couldn't connect to server");
}

void FetchHttp::Progressed(emscripten_fetch_t* fetch) {
  Transfer* t = Find(fetch);
  if (!t) return;
  // The offset of this piece plus its length is the total so far: 4096 and 1024 make 5120. Only a
  // growing total renews lastProgress, so events without new bytes do not hide a stall.
  const unsigned long long received = fetch->dataOffset + fetch->numBytes;
  if (received > t->received) {
    t->received = received;
    t->lastProgress = emscripten_get_now();
  }
  if (received > current->limits_.largestReply)
    current->End(fetch->id, TooLarge(current->limits_.largestReply));
}

// Ends the transfer: with `error`, unless it has succeeded already.
void FetchHttp::End(unsigned id, const std::string& error) {
  const auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  // Owning the transfer here keeps its body alive until Close has stopped the request; both are
  // released on return.
  const std::unique_ptr<Transfer> t = std::move(it->second);
  transfers_.erase(it);  // first: closing an open fetch calls back its error
  if (!error.empty()) t->request->Fail(error);
  Close(t->fetch);
}

std::string FetchHttp::Broken(const Transfer& t, double now) const {
  if (t.request->cancelled()) return "cancelled";
  if (now - t.started > limits_.totalMillis)
    return "Timeout was reached: Operation timed out after " +
           std::to_string(static_cast<long>(now - t.started)) + " milliseconds";
  // The browser does not tell when it has connected, so the connection limit covers the whole wait
  // for the first byte of the reply. After that byte the stall limit takes over.
  if (t.received == 0 && now - t.started > limits_.connectMillis)
    return "Timeout was reached: Connection timed out after " +
           std::to_string(static_cast<long>(now - t.started)) + " milliseconds";
  if (t.received > 0 && now - t.lastProgress > limits_.stallSeconds * 1000.0)
    return "Timeout was reached: Operation too slow";
  return {};
}

void FetchHttp::Poll() {
  const double now = emscripten_get_now();
  // End erases from transfers_, which would break a loop over that map, so the broken ones are
  // gathered first and ended afterwards.
  std::vector<std::pair<unsigned, std::string>> broken;
  for (const auto& [id, t] : transfers_)
    if (std::string why = Broken(*t, now); !why.empty()) broken.emplace_back(id, std::move(why));
  for (const auto& [id, why] : broken) End(id, why);
}

std::unique_ptr<Http> MakeHttp() {
  return std::make_unique<FetchHttp>();
}

}  // namespace engine
