/*
 * Keeps typed values in a map, beside a set of the keys changed since the last successful flush.
 * The typed setters meet in Set, which marks the key pending, and the typed getters in Get. Flush
 * pairs each pending key with its present value for Persist, while Load fills the map without
 * marking anything.
 */
#include "platform/CachedStore.h"

#include <utility>

namespace engine {

template <typename T>
T CachedStore::Get(std::string_view key, T fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const T* value = std::get_if<T>(&it->second);
  // Types are not converted: GetInt on a key holding text reports asked 0 and held 2, then returns
  // the fallback.
  if (!value) TypeMismatch(key, StoreValue(T{}).index(), it->second.index());
  return value ? *value : fallback;
}

int32_t CachedStore::GetInt(std::string_view key, int32_t fallback) const {
  return Get<int32_t>(key, fallback);
}

float CachedStore::GetFloat(std::string_view key, float fallback) const {
  return Get<float>(key, fallback);
}

std::string CachedStore::GetString(std::string_view key, std::string_view fallback) const {
  return Get<std::string>(key, std::string(fallback));
}

void CachedStore::SetInt(std::string_view key, int32_t value) {
  Set(key, value);
}

void CachedStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void CachedStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool CachedStore::HasKey(std::string_view key) const {
  return values_.count(key) != 0;
}

std::vector<std::string> CachedStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

void CachedStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  // The key stays pending after its value is gone, which is how Flush learns of the deletion.
  if (!pending_.count(key)) pending_.emplace(key);
}

bool CachedStore::Flush() {
  if (pending_.empty()) return true;
  std::vector<StoreEntry> changes;
  changes.reserve(pending_.size());
  for (const std::string& key : pending_) {
    auto it = values_.find(key);
    // Entries point into pending_ and values_, so neither may change until Persist returns. A key
    // written three times gives one entry, with the latest value.
    changes.push_back({key, it == values_.end() ? nullptr : &it->second});
  }
  if (!Persist(changes)) return false;
  pending_.clear();
  return true;
}

void CachedStore::Load(std::string key, StoreValue value) {
  values_.insert_or_assign(std::move(key), std::move(value));
}

void CachedStore::Clear() {
  values_.clear();
  pending_.clear();
}

void CachedStore::Set(std::string_view key, StoreValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), std::move(value)).first;
  } else {
    it->second = std::move(value);
  }
  // Writing an equal value still marks the key pending, as nothing is compared.
  if (!pending_.count(key)) pending_.emplace(key);
}

}  // namespace engine
