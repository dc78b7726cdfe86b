#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The saved state store: one persistent map from key to a 32-bit integer, a 32-bit float or a
// text. A write is visible to every later read at once; Flush() writes every pending change
// to storage and says whether all of them are there now. Each key holds one type: reading it
// as another type yields the fallback.
class Store {
 public:
  virtual ~Store() = default;

  virtual int32_t GetInt(std::string_view key, int32_t fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual std::vector<std::string> Keys() const = 0;
  // The key reads as absent from now on; the next flush removes it from storage too.
  virtual void DeleteKey(std::string_view key) = 0;
  virtual bool Flush() = 0;
};

}  // namespace engine
