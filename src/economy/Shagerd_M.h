#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "economy/Shagerd.h"
#include "economy/ShagerdOffers.h"
#include "platform/Component.h"

// The apprentice of the town, who offers coins by the time since his last collection: the
// time picks one of five authored groups and the offer is drawn from it. His clock is saved,
// so he earns while the game is closed; within one visit of the town he pays once.
class Shagerd_M : public engine::Component {
 public:
  static constexpr std::string_view PREF_TIMER_START = "FakeShagerd_TimerStartTicks";
  static constexpr std::string_view PREF_SHAGERD_TYPE = "ShagerdType";
  static constexpr std::string_view PREF_SHAGERD_MAXCOINS = "ShagerdMaxCoins";
  static constexpr std::string_view PREF_SHAGERD_COLLECTED = "ShagerdCollected";
  static constexpr int32_t kNormalMaxCoins = 20000;
  static constexpr int32_t kVipMaxCoins = 50000;

  static Shagerd_M* Instance;

  Shagerd CurrentShagerd;
  ShagerdOffers::Group group1, group2, group3, group4, group5;
  std::vector<float> thresholds = {0, 0, 0, 0};  // seconds; upper bounds of the first four
  int64_t timerStart = 0;                        // clock ticks of the last collection
  int32_t lastNumber = 0;
  bool hasCollectedThisSession = false;

  void SetOffers(const ShagerdOffers& offers);
  // Reads the stored type and cap.
  void LoadShagerdData();
  void OpenShagerdPanel();
  void CollectCoins();
  void PurchaseNormalShagerd();
  void PurchaseVIPShagerd();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void LoadTimerStart();
  void DrawOffer();
  const ShagerdOffers::Group& GroupFor(double elapsedSeconds) const;
  void ShowOffer(int32_t number);
  void Activate(ShagerdType type, int32_t maxCoins, std::string_view logPrefix);
};
