#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Store.h"

namespace engine {

// The alternative's index is the value's type as kept in storage: 0 int, 1 float, 2 text.
using StoreValue = std::variant<int32_t, float, std::string>;

struct StoreEntry {
  std::string_view key;
  const StoreValue* value;  // null: the key was deleted
};

// A store whose values live in memory: reads never touch storage, a write replaces the value
// and its type, and Flush() hands every key written since the last successful flush to
// Persist(). Derived stores flush in their destructor: destruction is the orderly exit.
class CachedStore : public Store {
 public:
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetInt(std::string_view key, int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  std::vector<std::string> Keys() const override;
  void DeleteKey(std::string_view key) override;
  bool Flush() override;

 protected:
  // Writes all changes or none; false keeps them pending, so the next flush tries again.
  virtual bool Persist(const std::vector<StoreEntry>& changes) = 0;
  // A value read from storage: cached, not pending.
  void Load(std::string key, StoreValue value);
  // Forgets every value, pending ones too, before the values of storage are loaded afresh.
  void Clear();
  // A read found its key holding another type (index of StoreValue) than it asked for.
  virtual void TypeMismatch(std::string_view /*key*/, size_t /*asked*/, size_t /*held*/) const {}

 private:
  template <typename T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, StoreValue value);

  std::map<std::string, StoreValue, std::less<>> values_;
  std::set<std::string, std::less<>> pending_;
};

}  // namespace engine
