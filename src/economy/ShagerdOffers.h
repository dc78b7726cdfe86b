#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The apprentice's authored offers: the time since the last collection picks a group by the
// first four thresholds (seconds, ascending), and the offer is drawn from that group.
struct ShagerdOffers {
  using Group = std::optional<std::vector<int32_t>>;

  Group group1;
  Group group2;
  Group group3;
  Group group4;
  Group group5;
  std::vector<float> thresholds;
};
