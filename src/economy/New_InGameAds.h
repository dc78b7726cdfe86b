#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/RewardedAdverts.h"

// Keeps one rewarded advert requested from the advert platform and handles what a shown
// advert reports: a reward pays the armed advert payment of a quest, or `rewardAmount` coins.
class New_InGameAds : public engine::Component {
 public:
  static New_InGameAds* Instance;
  // The advert delivered by the last successful request; empty before any.
  static std::string adId_Rewarded;

  // From the start of a request until it fails or a shown advert reports anything.
  bool isRewardedReady = false;
  std::string rewarded_ZoneID;
  int32_t rewardAmount = 500;

  void Request_Rewarded();
  // Returns whether an advert was handed to the platform to show.
  bool Show_Rewarded();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnImpression();
  void OnClick();
  void OnClose(engine::AdvertCompletion completion);
  void OnShowFailed(const std::string& message);
  void OnReward();
  void PayArmedQuest();

  // The shown advert has paid out: its close, whenever it comes, is no incomplete advert.
  bool rewardedSinceShow_ = false;
};
