#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Store.h"

// Passes every call to the game's store and tells a watcher outside the process what the
// store holds: "opened Q C" once, for what the open found, then "flushing Q C" before each
// flush and, once it returned, "flushed Q C" when every pending value reached the file (Q
// the quest index, C the coins) or "failed Q C" when the file kept what it held before.
// Each line is one write(2), so a killed game leaves every line it reached.
class FlushReport : public engine::Store {
 public:
  // Takes store and reports on it to file; or null, leaving store where it is, with the
  // reason in error, when the file cannot be opened.
  static std::unique_ptr<FlushReport> Open(const std::filesystem::path& file,
                                           std::unique_ptr<engine::Store>& store,
                                           std::string& error);
  ~FlushReport() override;
  FlushReport(const FlushReport&) = delete;
  FlushReport& operator=(const FlushReport&) = delete;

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

 private:
  FlushReport(int fd, std::unique_ptr<engine::Store> store);
  void Report(const char* what) const;

  int fd_;
  std::unique_ptr<engine::Store> store_;
};
