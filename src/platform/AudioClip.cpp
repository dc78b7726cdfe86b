#include "platform/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/RegularFile.h"

namespace engine {
namespace {

uint32_t Le32(const char* b) {
  const auto* p = reinterpret_cast<const unsigned char*>(b);
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint64_t Le64(const char* p) {
  return Le32(p) | (static_cast<uint64_t>(Le32(p + 4)) << 32);
}

std::string ReadAt(const RegularFile& in, uint64_t at, size_t count) {
  std::string error;
  return in.ReadAt(at, count, error).value_or(std::string());
}

// Steps from chunk header to chunk header: the samples are never read.
std::optional<double> WavLength(const RegularFile& in) {
  if (ReadAt(in, 8, 4) != "WAVE") return std::nullopt;
  uint32_t byteRate = 0;
  for (uint64_t at = 12; at + 8 <= in.size();) {
    const std::string header = ReadAt(in, at, 8);
    if (header.size() < 8) return std::nullopt;
    const uint32_t chunk = Le32(&header[4]);
    if (header.compare(0, 4, "fmt ") == 0) {
      const std::string format = ReadAt(in, at + 8, 12);
      if (format.size() == 12) byteRate = Le32(&format[8]);
    }
    if (header.compare(0, 4, "data") == 0) {
      if (byteRate == 0) return std::nullopt;
      return static_cast<double>(chunk) / byteRate;
    }
    at += 8 + static_cast<uint64_t>(chunk) + (chunk & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

// The granule position of the last page that starts in the file's last `window` bytes.
std::optional<uint64_t> LastGranule(const RegularFile& in, uint64_t window) {
  const uint64_t start = in.size() > window ? in.size() - window : 0;
  const std::string b = ReadAt(in, start, static_cast<size_t>(in.size() - start));
  if (b.size() < 27) return std::nullopt;
  for (size_t at = b.size() - 27;; --at) {
    if (b[at] == 'O' && b.compare(at, 4, "OggS") == 0 && b[at + 4] == 0) return Le64(&b[at + 6]);
    if (at == 0) return std::nullopt;
  }
}

// Vorbis: the sample rate sits in the identification header of the first page, the length in
// samples is the granule position of the last page. That page is short at the end of most
// files, and never longer than a page can be.
std::optional<double> OggLength(const RegularFile& in) {
  constexpr uint64_t kHead = 4096, kShortTail = 8192, kLargestPage = 27 + 255 + 255 * 255;
  const std::string head = ReadAt(in, 0, kHead);
  const size_t ident = head.find(std::string_view("\x01vorbis", 7));
  if (ident == std::string::npos || head.size() - ident < 16) return std::nullopt;
  const uint32_t rate = Le32(&head[ident + 12]);
  if (rate == 0) return std::nullopt;
  auto samples = LastGranule(in, kShortTail);
  if (!samples && in.size() > kShortTail) samples = LastGranule(in, kLargestPage);
  if (!samples) return std::nullopt;
  return static_cast<double>(*samples) / rate;
}

}  // namespace

std::optional<double> ReadAudioLength(const std::filesystem::path& file) {
  std::string error;
  const std::optional<RegularFile> in = RegularFile::Open(file, kMaxAudioBytes, error);
  if (!in) return std::nullopt;
  return ReadAudioLength(*in);
}

std::optional<double> ReadAudioLength(const RegularFile& in) {
  const std::string magic = ReadAt(in, 0, 4);
  if (magic == "RIFF") return WavLength(in);
  if (magic == "OggS") return OggLength(in);
  return std::nullopt;
}

}  // namespace engine
