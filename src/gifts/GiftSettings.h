#pragma once

#include <string>
#include <vector>

#include "gifts/RewardCategory.h"

namespace Norvane {

// What the gift window needs from authored content: where to send codes, the known
// categories (searched in order) and the three messages shown on a failed request.
struct GiftSettings {
  std::string webserviceUrl;
  std::vector<RewardCategory> categories;
  std::string noInternetErrorMessage;
  std::string serverNotAvailableErrorMessage;
  std::string generalErrorMessage;
};

}  // namespace Norvane
