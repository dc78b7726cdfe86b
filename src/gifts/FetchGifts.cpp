/*
 * Links the gift card to the rest of the game. It holds the settings that the card and window read
 * through Instance, and passes each collected gift on to a static event, which listeners such as
 * the menu can join without having an instance.
 */
#include "gifts/FetchGifts.h"

#include <string>

#include "gifts/GiftsWindow.h"
#include "gifts/Phone.h"
#include "platform/World.h"

namespace Norvane {

FetchGifts* FetchGifts::Instance = nullptr;
engine::Event<int32_t, int32_t> FetchGifts::OnCollected;

void FetchGifts::Configure(const GiftSettings& settings) {
  webserviceUrl = settings.webserviceUrl;
  categories = settings.categories;
  noInternetErrorMessage = settings.noInternetErrorMessage;
  serverNotAvailableErrorMessage = settings.serverNotAvailableErrorMessage;
  generalErrorMessage = settings.generalErrorMessage;
}

void FetchGifts::Awake() {
  Instance = this;
  if (phone) phone->Deactivate();
}

void FetchGifts::OnDestroy() {
  // Another instance may have taken the slot since; it must stay registered.
  if (Instance == this) Instance = nullptr;
}

void FetchGifts::Start() {
  Initialize();
}

void FetchGifts::Activate() {
  Initialize();
  if (phone) phone->Activate();
}

// The card announces to this handler before the window's own, which subscribes when it starts.
void FetchGifts::Initialize() {
  // Start and Activate both come here, and a second subscription would announce each gift twice.
  // The phone, its window and the card must be assigned before the first call, which sets the flag
  // even without them.
  if (initialized) return;
  initialized = true;
  if (!phone || !phone->giftsWindow || !phone->giftsWindow->giftSection) return;
  phone->giftsWindow->giftSection->OnCollected.Subscribe(
      [self = engine::Ref<FetchGifts>(this)](int32_t categoryIndex, int32_t itemValue) {
        if (!self) return;
        self->world().log().Info("InFetch " + std::to_string(categoryIndex) + " " +
                                 std::to_string(itemValue));
        OnCollected.Invoke(categoryIndex, itemValue);
      });
}

}  // namespace Norvane
