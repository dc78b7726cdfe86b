#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Upper bounds on what the game reads, far above anything it ships, so that a wrong file (a
// device, a padded or sparse giant) is refused before it is read.
inline constexpr std::uintmax_t kMaxContentFileBytes = 16u << 20;
inline constexpr std::uintmax_t kMaxPictureBytes = 32u << 20;
inline constexpr std::uintmax_t kMaxAudioBytes = 64u << 20;
inline constexpr std::uintmax_t kMaxInputScriptBytes = 16u << 20;
inline constexpr std::uintmax_t kMaxSaveBytes = 256u << 20;

// "16 MiB", "1.5 GiB", "200 bytes": sizes as the game's lines show them.
std::string ShownSize(std::uintmax_t bytes);

// One file opened for reading that is known to be a regular file (a symbolic link is followed)
// of at most a given size. Opening never blocks, so a FIFO in a file's place is refused rather
// than waited on. Every fault is one text "expected ..., found ..." without the file's name.
class RegularFile {
 public:
  static std::optional<RegularFile> Open(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                         std::string& error);
  RegularFile(RegularFile&& other) noexcept : fd_(other.fd_), size_(other.size_) { other.fd_ = -1; }
  RegularFile& operator=(RegularFile&&) = delete;
  ~RegularFile();

  std::uintmax_t size() const { return size_; }
  // Up to `count` bytes from `offset`; fewer at the end of the file, none on a read error.
  std::optional<std::string> ReadAt(std::uintmax_t offset, std::size_t count,
                                    std::string& error) const;

 private:
  RegularFile(int fd, std::uintmax_t size) : fd_(fd), size_(size) {}
  int fd_;
  std::uintmax_t size_;
};

// The whole of a regular file of at most `maxBytes`.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file,
                                           std::uintmax_t maxBytes, std::string& error);

}  // namespace engine
