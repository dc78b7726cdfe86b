#include "flow/StoredSetting.h"

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "flow/LogText.h"
#include "platform/Log.h"
#include "platform/Store.h"

namespace {

template <class T>
void Drop(engine::Store& store, engine::Log& log, std::string_view key, const std::string& held,
          T fallback) {
  log.Warning("Saved setting \"" + std::string(key) + "\" held " + held + "; it reads as absent (" +
              LogText(fallback) + ")");
  if constexpr (std::is_same_v<T, float>)
    store.SetFloat(key, fallback);
  else
    store.SetInt(key, fallback);
}

}  // namespace

float CheckStoredSetting(engine::Store& store, engine::Log& log, std::string_view key, float low,
                         float high, float fallback) {
  if (!store.HasKey(key)) return fallback;
  // A row of another type reads as the fallback given here, which no valid value equals.
  const float value = store.GetFloat(key, std::numeric_limits<float>::quiet_NaN());
  if (value >= low && value <= high) return value;
  Drop(store, log, key, std::isnan(value) ? "no number" : LogText(value), fallback);
  return fallback;
}

int CheckStoredSetting(engine::Store& store, engine::Log& log, std::string_view key, int low,
                       int high, int fallback) {
  if (!store.HasKey(key)) return fallback;
  // Another type reads as one fallback or the other: only a real row holds both.
  const int value = store.GetInt(key, std::numeric_limits<int>::min());
  const bool sameType = value != std::numeric_limits<int>::min() ||
                        store.GetInt(key, std::numeric_limits<int>::max()) == value;
  if (sameType && value >= low && value <= high) return value;
  Drop(store, log, key, sameType ? LogText(value) : "another type", fallback);
  return fallback;
}
