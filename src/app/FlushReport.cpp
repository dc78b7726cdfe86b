/*
 * Wraps the game's store so that callers keep using it as a store, while its opening and its
 * flushes leave lines in a file. Reads, writes and deletions go straight to the wrapped store, and
 * a report reads its two values back from there. Open must succeed before the store changes hands;
 * from then on the wrapper owns both the store and the file descriptor.
 */
#include "app/FlushReport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::unique_ptr<FlushReport> FlushReport::Open(const std::filesystem::path& file,
                                               std::unique_ptr<engine::Store>& store,
                                               std::string& error) {
  // O_APPEND adds to what earlier runs wrote instead of replacing it, and O_CLOEXEC keeps the
  // descriptor out of any program the game starts.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  // The store is moved only here, after the open succeeded, so a failure leaves the caller's
  // pointer intact. The constructor is private, which rules out make_unique.
  return std::unique_ptr<FlushReport>(new FlushReport(fd, std::move(store)));
}

FlushReport::FlushReport(int fd, std::unique_ptr<engine::Store> store)
    : fd_(fd), store_(std::move(store)) {
  // store_ is already set by the initializer list, which Report needs.
  Report("opened");
}

FlushReport::~FlushReport() {
  ::close(fd_);
}

void FlushReport::Report(const char* what) const {
  const std::string line = std::string(what) + " " +
                           std::to_string(store_->GetInt("currentQuestIndex")) + " " +
                           std::to_string(store_->GetInt("Coins")) + "\n";
  // A watcher that stopped reading changes nothing for the game.
  [[maybe_unused]] const ssize_t written = ::write(fd_, line.data(), line.size());
}

int32_t FlushReport::GetInt(std::string_view key, int32_t fallback) const {
  return store_->GetInt(key, fallback);
}

float FlushReport::GetFloat(std::string_view key, float fallback) const {
  return store_->GetFloat(key, fallback);
}

std::string FlushReport::GetString(std::string_view key, std::string_view fallback) const {
  return store_->GetString(key, fallback);
}

void FlushReport::SetInt(std::string_view key, int32_t value) {
  store_->SetInt(key, value);
}

void FlushReport::SetFloat(std::string_view key, float value) {
  store_->SetFloat(key, value);
}

void FlushReport::SetString(std::string_view key, std::string_view value) {
  store_->SetString(key, value);
}

bool FlushReport::HasKey(std::string_view key) const {
  return store_->HasKey(key);
}

std::vector<std::string> FlushReport::Keys() const {
  return store_->Keys();
}

void FlushReport::DeleteKey(std::string_view key) {
  store_->DeleteKey(key);
}

// The first line goes out before the store is touched, so a process killed inside the flush leaves
// "flushing" as its last line. The store's own result is passed on unchanged.
bool FlushReport::Flush() {
  Report("flushing");
  const bool flushed = store_->Flush();
  Report(flushed ? "flushed" : "failed");
  return flushed;
}
