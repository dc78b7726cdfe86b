/*
 * Every step in ReplaceFile is skipped or run according to the first errno recorded in `failure`,
 * and the target is touched only by the closing rename.
 */
#include "platform/FileReplace.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // A signal that interrupts the write before any byte moved is no failure, so the same bytes
    // are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // A write may take only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
  std::string temporary = file.string() + ".partial-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    error = std::string("cannot make a file beside it (") + std::strerror(errno) + ")";
    return false;
  }
  ::fchmod(fd, 0644);  // as an ordinary new file, not mkstemp's owner-only mode
  int failure = 0;
  // A write that returns 0 need not set errno, so EIO keeps the failure from being recorded as 0.
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) failure = errno ? errno : EIO;
  // The descriptor is closed even after a failure, but the earlier error is the one reported.
  if (::close(fd) != 0 && !failure) failure = errno;
  if (!failure && ::rename(temporary.c_str(), file.c_str()) != 0) failure = errno;
  if (failure) {
    error = std::strerror(failure);
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
