#include "economy/Shagerd_M.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "economy/CoinManager.h"
#include "flow/GameManager.h"
#include "platform/PersianDigits.h"
#include "platform/RtlText.h"
#include "platform/World.h"

Shagerd_M* Shagerd_M::Instance = nullptr;

namespace {

// The whole text must be one decimal integer.
bool ParseTicks(const std::string& text, int64_t& ticks) {
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, ticks);
  return error == std::errc() && ptr == end && !text.empty();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void Shagerd_M::Awake() {
  Instance = this;
  LoadTimerStart();
  LoadShagerdData();
}

void Shagerd_M::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void Shagerd_M::SetOffers(const ShagerdOffers& offers) {
  group1 = offers.group1;
  group2 = offers.group2;
  group3 = offers.group3;
  group4 = offers.group4;
  group5 = offers.group5;
  thresholds = offers.thresholds;
}

// Without a saved clock it starts now and is not saved until the first collection. A saved
// clock that cannot be read, lies before the clock's epoch (its elapsed time would overflow)
// or ahead of the device's clock (the clock was moved back), restarts now and is saved so at
// once: never a crash, never a payment for time not waited.
void Shagerd_M::LoadTimerStart() {
  engine::Store& store = world().store();
  const int64_t now = world().clock().NowTicks();
  timerStart = now;
  if (!store.HasKey(PREF_TIMER_START)) return;
  const std::string saved = store.GetString(PREF_TIMER_START);
  int64_t ticks = 0;
  if (ParseTicks(saved, ticks) && ticks >= 0 && ticks <= now) {
    timerStart = ticks;
    return;
  }
  world().log().Warning("[Shagerd_M] Saved clock \"" + saved + "\" is unreadable or ahead of " +
                        "the device's clock; the apprentice's clock restarts now.");
  store.SetString(PREF_TIMER_START, std::to_string(now));
  store.Flush();
}

// Without a stored type the apprentice is none; the cap and the collected amount stay.
void Shagerd_M::LoadShagerdData() {
  const engine::Store& store = world().store();
  if (!store.HasKey(PREF_SHAGERD_TYPE)) {
    CurrentShagerd.Type = ShagerdType::None;
    return;
  }
  CurrentShagerd.Type = static_cast<ShagerdType>(store.GetInt(PREF_SHAGERD_TYPE));
  CurrentShagerd.MaxCoins = store.GetInt(PREF_SHAGERD_MAXCOINS);
  CurrentShagerd.CollectedCoins = store.GetInt(PREF_SHAGERD_COLLECTED);
}

void Shagerd_M::OpenShagerdPanel() {
  if (hasCollectedThisSession) return;
  if (GameManager::Instance) SetShown(GameManager::Instance->shagerdActivePanel, true);
  DrawOffer();
}

void Shagerd_M::DrawOffer() {
  const double elapsed =
      static_cast<double>(world().clock().NowTicks() - timerStart) / engine::Clock::kTicksPerSecond;
  char line[64];
  std::snprintf(line, sizeof line, "[Shagerd_M] Elapsed = %.1f sec", elapsed);
  world().log().Info(line);
  const ShagerdOffers::Group& group = GroupFor(elapsed);
  if (!group || group->empty()) return;
  // Drawing among the numbers other than the last one is the same as drawing again until
  // one differs, without looping forever on a group of equal numbers.
  std::vector<int32_t> fresh;
  for (int32_t n : *group)
    if (n != lastNumber) fresh.push_back(n);
  const std::vector<int32_t>& pool = group->size() == 1 || fresh.empty() ? *group : fresh;
  ShowOffer(pool[world().random().Range(0, static_cast<int>(pool.size()))]);
}

// Each bound belongs to the lower bracket.
const ShagerdOffers::Group& Shagerd_M::GroupFor(double elapsedSeconds) const {
  const ShagerdOffers::Group* groups[] = {&group1, &group2, &group3, &group4, &group5};
  size_t bracket = 0;
  while (bracket < 4 && bracket < thresholds.size() && elapsedSeconds > thresholds[bracket])
    ++bracket;
  return *groups[bracket];
}

void Shagerd_M::ShowOffer(int32_t number) {
  lastNumber = number;
  if (GameManager::Instance && GameManager::Instance->collectedCoinText)
    GameManager::Instance->collectedCoinText->SetText(engine::PersianNumber(number));
}

void Shagerd_M::CollectCoins() {
  if (CoinManager::Instance) CoinManager::Instance->IncreaseCoin(lastNumber);
  engine::Store& store = world().store();
  timerStart = world().clock().NowTicks();
  store.SetString(PREF_TIMER_START, std::to_string(timerStart));
  store.Flush();
  ShowOffer(0);
  hasCollectedThisSession = true;
  if (GameManager::Instance) SetShown(GameManager::Instance->shagerdActivePanel, false);
}

void Shagerd_M::PurchaseNormalShagerd() {
  Activate(ShagerdType::Normal, kNormalMaxCoins, "Normal_ShagerdType = ");
}

void Shagerd_M::PurchaseVIPShagerd() {
  Activate(ShagerdType::VIP, kVipMaxCoins, "VIP_ShagerdType = ");
}

void Shagerd_M::Activate(ShagerdType type, int32_t maxCoins, std::string_view logPrefix) {
  CurrentShagerd.CollectedCoins = 0;
  CurrentShagerd.Type = type;
  CurrentShagerd.MaxCoins = maxCoins;
  engine::Store& store = world().store();
  store.SetInt(PREF_SHAGERD_TYPE, static_cast<int32_t>(type));
  store.SetInt(PREF_SHAGERD_MAXCOINS, maxCoins);
  store.SetInt(PREF_SHAGERD_COLLECTED, CurrentShagerd.CollectedCoins);
  store.Flush();
  world().log().Info(std::string(logPrefix) + ShagerdTypeName(type));
}
