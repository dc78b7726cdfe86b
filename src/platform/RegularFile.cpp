/*
 * Reads files whole or in pieces while refusing anything that is not a regular file within a size
 * bound. Open checks the type and size on the descriptor it has already opened, so the answers
 * belong to the very file that is read later. ReadRegularFile builds on Open and ReadAt, and
 * enforces the bound again on the bytes that really arrive. Failures return nullopt with the
 * reason in `error`.
 */
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

std::string Kind(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "something else";
}

// Takes the errno value as an argument because the stat call below may overwrite errno itself.
std::string OpenFault(const std::filesystem::path& file, int error) {
  struct stat st {};
  if (error == ENOENT || error == ENOTDIR) return "expected a readable file, found none";
  if (error == ELOOP) return "expected a readable file, found a loop of symbolic links";
  // A socket cannot be opened at all; say what it is rather than why open failed.
  if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    return "expected a regular file, found " + Kind(st.st_mode);
  return std::string("expected a readable file, found a file that cannot be read (") +
         std::strerror(error) + ")";
}

std::string SizeFault(std::uintmax_t maxBytes, std::uintmax_t found) {
  return "expected a file of at most " + ShownSize(maxBytes) + ", found " + ShownSize(found);
}

}  // namespace

std::string ShownSize(std::uintmax_t bytes) {
  static constexpr const char* kUnits[] = {"KiB", "MiB", "GiB", "TiB"};
  if (bytes < 1024) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
  double value = static_cast<double>(bytes) / 1024;
  size_t unit = 0;
  // Stops at the largest unit, so huge sizes stay in TiB. For 1610612736 bytes the value goes from
  // 1572864 KiB to 1536 MiB to 1.5, shown as "1.5 GiB".
  for (; value >= 1024 && unit + 1 < std::size(kUnits); ++unit) value /= 1024;
  char text[32];
  const bool whole = std::floor(value) == value;
  std::snprintf(text, sizeof text, whole ? "%.0f %s" : "%.1f %s", value, kUnits[unit]);
  return text;
}

std::optional<RegularFile> RegularFile::Open(const std::filesystem::path& file,
                                             std::uintmax_t maxBytes, std::string& error) {
  // Non-blocking, so that a FIFO with no writer is refused instead of waited on.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = OpenFault(file, errno);
    return std::nullopt;
  }
  // Owns the descriptor from here on, so each early return below closes it through the destructor.
  RegularFile opened(fd, 0);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error = OpenFault(file, errno);
    return std::nullopt;
  }
  if (S_ISDIR(st.st_mode)) {
    error = "expected a file, found a folder";
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "expected a regular file, found " + Kind(st.st_mode);
    return std::nullopt;
  }
  opened.size_ = static_cast<std::uintmax_t>(st.st_size);
  if (opened.size_ > maxBytes) {
    error = SizeFault(maxBytes, opened.size_);
    return std::nullopt;
  }
  return opened;
}

RegularFile::~RegularFile() {
  // A moved-from object holds -1 and must not close the descriptor its successor now owns.
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> RegularFile::ReadAt(std::uintmax_t offset, std::size_t count,
                                               std::string& error) const {
  std::string bytes(count, '\0');
  std::size_t got = 0;
  // One pread may deliver fewer bytes than asked, so keep going until `count` is reached or the
  // file ends. A call interrupted by a signal is simply repeated.
  while (got < count) {
    const ssize_t n =
        ::pread(fd_, bytes.data() + got, count - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::string("expected a readable file, found a read error (") + std::strerror(errno) +
              ")";
      return std::nullopt;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  // Drops the unfilled zero bytes when the file ended early; at or past the end the result is an
  // empty string, not nullopt.
  bytes.resize(got);
  return bytes;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file,
                                           std::uintmax_t maxBytes, std::string& error) {
  const std::optional<RegularFile> opened = RegularFile::Open(file, maxBytes, error);
  if (!opened) return std::nullopt;
  // Read on past the stated size up to one byte over the bound: a file may have grown, and the
  // files of /proc say they are empty.
  std::string bytes;
  // Open has already held the size to `maxBytes`, so this cannot reserve more than the bound.
  bytes.reserve(static_cast<std::size_t>(opened->size()));
  constexpr std::size_t kChunk = 64 << 10;
  while (bytes.size() <= maxBytes) {
    // The extra byte tells a file exactly at the bound from one over it. With a bound of 100000,
    // the first request is 65536 bytes and the second 34465; if both are filled, 100001 bytes end
    // the loop and the file is refused.
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uintmax_t>(kChunk, maxBytes + 1 - bytes.size()));
    std::optional<std::string> chunk = opened->ReadAt(bytes.size(), want, error);
    if (!chunk) return std::nullopt;
    // An empty chunk means the end of the file, the one way to succeed.
    if (chunk->empty()) return bytes;
    bytes += *chunk;
  }
  error = "expected a file of at most " + ShownSize(maxBytes) + ", found more";
  return std::nullopt;
}

}  // namespace engine
