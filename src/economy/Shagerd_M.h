#pragma once

#include <string_view>

#include "economy/Shagerd.h"
#include "platform/Component.h"

// The apprentice of the town, who offers coins by the time since his last collection.
class Shagerd_M : public engine::Component {
 public:
  static constexpr std::string_view PREF_SHAGERD_TYPE = "ShagerdType";
  static constexpr std::string_view PREF_SHAGERD_MAXCOINS = "ShagerdMaxCoins";
  static constexpr std::string_view PREF_SHAGERD_COLLECTED = "ShagerdCollected";

  static Shagerd_M* Instance;

  Shagerd CurrentShagerd;

  // Reads the stored type and cap.
  void LoadShagerdData();

 protected:
  void Awake() override;
  void OnDestroy() override;
};
