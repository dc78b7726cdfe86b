#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gifts/GiftReply.h"
#include "gifts/GiftSection.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Http.h"
#include "platform/RtlText.h"

namespace Norvane {

// Sends a gift code to the gift service and shows what comes back: the downloading state,
// then the gift cards one after another, the no-gifts notice, or an error with retry.
class GiftsWindow : public engine::Component {
 public:
  using SuccessStep = std::function<void(std::optional<GiftReply::Slots>)>;
  using FailureStep = std::function<void(const std::string&)>;

  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::GameObject> downloadingIndicator;
  engine::Ref<engine::GameObject> errorSection;
  engine::Ref<engine::GameObject> noGiftsNotice;
  engine::Ref<engine::GameObject> closeButton;
  engine::Ref<GiftSection> giftSection;
  engine::Ref<engine::RtlText> errorText;

  bool validRequest = false;
  std::string code;
  int32_t currentGiftIndex = 0;
  std::optional<GiftReply::Slots> gifts;

  void Activate(const std::string& code);
  // Replaces any request in flight with one for `code`.
  void GetGifts(const std::string& code, SuccessStep successMethod, FailureStep failMethod);
  void Deactivate();
  void RetryButton_Click() { Activate(code); }
  void CloseButton_Click() { Deactivate(); }

  static std::string GetErrorText(const std::string& errorText);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Sequence RequestGifts(std::string code, SuccessStep success, FailureStep failure);
  void GiftsDownloaded(std::optional<GiftReply::Slots> reply);
  void DownloadGiftsFailed(const std::string& error);
  void OnGiftCollected();
  bool ShowGift(int32_t index);
  void StopRequest();

  engine::SequenceHandle running_;
  std::shared_ptr<engine::HttpRequest> request_;
};

}  // namespace Norvane
