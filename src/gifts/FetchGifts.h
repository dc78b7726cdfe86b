#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gifts/GiftSettings.h"
#include "gifts/RewardCategory.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace Norvane {

class Phone;

// The menu's gift feature: opens the phone, holds the service's address, the categories and
// the messages, and announces every collected gift as (category index, item value).
class FetchGifts : public engine::Component {
 public:
  static FetchGifts* Instance;
  static engine::Event<int32_t, int32_t> OnCollected;

  std::string webserviceUrl;
  std::vector<RewardCategory> categories;
  std::string noInternetErrorMessage;
  std::string serverNotAvailableErrorMessage;
  std::string generalErrorMessage;
  engine::Ref<Phone> phone;
  bool initialized = false;

  void Configure(const GiftSettings& settings);
  void Activate();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Initialize();
};

}  // namespace Norvane
