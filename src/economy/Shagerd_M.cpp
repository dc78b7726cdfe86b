#include "economy/Shagerd_M.h"

#include "platform/World.h"

Shagerd_M* Shagerd_M::Instance = nullptr;

void Shagerd_M::Awake() {
  Instance = this;
  LoadShagerdData();
}

void Shagerd_M::OnDestroy() {
  if (Instance == this) Instance = nullptr;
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
