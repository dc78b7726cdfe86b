#pragma once

#include <cstdint>
#include <string>

namespace Norvane {

struct RewardCategory {
  int32_t categoryIndex = 0;
  std::string icon;        // picture name
  std::string textFormat;  // "{0}" receives the gift's value
};

}  // namespace Norvane
