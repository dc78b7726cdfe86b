/*
 * Runs one gift request at a time and leads the window through its states. Activate resets the
 * panels and starts RequestGifts, which ends in GiftsDownloaded or DownloadGiftsFailed. The slots
 * are then shown in order, each collected card moving currentGiftIndex on, until no gift is left
 * and the window closes. validRequest holds from Activate to Deactivate, and both outcome handlers
 * do nothing without it.
 */
#include "gifts/GiftsWindow.h"

#include <algorithm>
#include <cctype>

#include "gifts/FetchGifts.h"
#include "platform/World.h"

namespace Norvane {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void GiftsWindow::Start() {
  if (!giftSection) return;
  // The gift's numbers are not needed here; collecting only moves the window to the next slot.
  giftSection->OnCollected.Subscribe([self = engine::Ref<GiftsWindow>(this)](int32_t, int32_t) {
    if (self) self->OnGiftCollected();
  });
}

void GiftsWindow::OnDestroy() {
  StopRequest();
}

void GiftsWindow::Activate(const std::string& dialled) {
  SetActive(root, true);
  // Kept so that a retry can send the same code again.
  code = dialled;
  SetActive(errorSection, false);
  SetActive(noGiftsNotice, false);
  if (giftSection) giftSection->Deactivate();
  SetActive(downloadingIndicator, true);
  // Hidden during the download; both outcomes bring it back.
  SetActive(closeButton, false);
  gifts.reset();
  // Must be set before the request starts, or its outcome would be ignored.
  validRequest = true;
  const engine::Ref<GiftsWindow> self(this);
  GetGifts(
      code,
      [self](std::optional<GiftReply::Slots> reply) {
        if (self) self->GiftsDownloaded(std::move(reply));
      },
      [self](const std::string& error) {
        if (self) self->DownloadGiftsFailed(error);
      });
}

void GiftsWindow::GetGifts(const std::string& dialled, SuccessStep successMethod,
                           FailureStep failMethod) {
  StopRequest();
  running_ = StartSequence(RequestGifts(dialled, std::move(successMethod), std::move(failMethod)));
}

// An older request never answers for a newer one: it is stopped before the next one starts.
void GiftsWindow::StopRequest() {
  // With the sequence stopped first, nothing is left waiting that could report the cancelled
  // request as a failure.
  running_.Stop();
  if (request_) request_->Cancel();
  request_.reset();
}

// The code and both callbacks are taken by value because the sequence outlives the call that
// started it; references could dangle across the wait.
engine::Sequence GiftsWindow::RequestGifts(std::string dialled, SuccessStep success,
                                           FailureStep failure) {
  const FetchGifts* fetch = FetchGifts::Instance;
  engine::Http* http = world().http();
  if (!fetch || !http) {
    failure("no HTTP client");
    co_return;
  }
  const std::shared_ptr<engine::HttpRequest> request =
      http->PostForm(fetch->webserviceUrl, {{"email", dialled}});
  request_ = request;
  // The frame keeps the request alive; the predicate only looks at it.
  co_await engine::WaitUntil([r = request.get()] { return r->done(); });
  // The request is finished, so a later StopRequest has nothing to cancel; the local pointer still
  // holds it for reading the reply.
  request_.reset();
  if (!request->error().empty()) {
    failure(request->error());
    co_return;
  }
  GiftReply reply = GiftReply::Parse(request->body());
  if (reply.malformed)
    world().log().Warning("The gift reply breaks its format; kept the gifts before the fault.");
  success(std::move(reply.gifts));
}

void GiftsWindow::GiftsDownloaded(std::optional<GiftReply::Slots> reply) {
  if (!validRequest) return;
  gifts = std::move(reply);
  SetActive(downloadingIndicator, false);
  currentGiftIndex = 0;
  // An absent reply and one whose first slot is empty both end in the no-gifts notice.
  if (!ShowGift(currentGiftIndex)) SetActive(noGiftsNotice, true);
  SetActive(closeButton, true);
}

void GiftsWindow::DownloadGiftsFailed(const std::string& error) {
  if (!validRequest) return;
  world().log().Warning("The gift request failed: " + error);
  if (errorText) errorText->SetText(GetErrorText(error));
  SetActive(downloadingIndicator, false);
  SetActive(errorSection, true);
  SetActive(closeButton, true);
}

void GiftsWindow::OnGiftCollected() {
  ++currentGiftIndex;
  if (!ShowGift(currentGiftIndex)) Deactivate();
}

// False when the reply has no gift in that slot.
bool GiftsWindow::ShowGift(int32_t index) {
  // After a full reply of ten gifts the index reaches 10, which ends the run here.
  if (!gifts || index < 0 || static_cast<size_t>(index) >= gifts->size()) return false;
  const GiftStruct& gift = (*gifts)[static_cast<size_t>(index)];
  // Parse fills slots from the front without gaps, so the first one not full marks the end.
  if (!gift.isFull) return false;
  if (giftSection) giftSection->Activate(gift);
  return true;
}

void GiftsWindow::Deactivate() {
  // Cleared so that an outcome arriving after the close cannot change the panels.
  validRequest = false;
  StopRequest();
  SetActive(root, false);
}

// Picks the message by searching the lowercased error for known phrases. "resolve" is tested
// first, so "Could not resolve host: not found" gives the no-internet message, while an unmatched
// text such as "no HTTP client" gets the general one.
std::string GiftsWindow::GetErrorText(const std::string& errorText) {
  const FetchGifts* fetch = FetchGifts::Instance;
  if (!fetch) return {};
  const std::string text = Lower(errorText);
  if (text.find("resolve") != std::string::npos) return fetch->noInternetErrorMessage;
  for (const char* server : {"couldn't connect", "not found", "notfound"})
    if (text.find(server) != std::string::npos) return fetch->serverNotAvailableErrorMessage;
  return fetch->generalErrorMessage;
}

}  // namespace Norvane
