#include "platform/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

uint32_t Le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint64_t Le64(const unsigned char* p) {
  return Le32(p) | (static_cast<uint64_t>(Le32(p + 4)) << 32);
}

// The bytes [at, at + count) of the file, fewer where it ends.
std::vector<unsigned char> ReadAt(std::ifstream& in, uint64_t at, size_t count) {
  std::vector<unsigned char> bytes(count);
  in.clear();
  in.seekg(static_cast<std::streamoff>(at));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  bytes.resize(in ? count : static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return bytes;
}

// Steps from chunk header to chunk header: the samples are never read.
std::optional<double> WavLength(std::ifstream& in, uint64_t size) {
  if (ReadAt(in, 8, 4) != std::vector<unsigned char>{'W', 'A', 'V', 'E'}) return std::nullopt;
  uint32_t byteRate = 0;
  for (uint64_t at = 12; at + 8 <= size;) {
    const std::vector<unsigned char> header = ReadAt(in, at, 8);
    if (header.size() < 8) return std::nullopt;
    const uint32_t chunk = Le32(&header[4]);
    if (std::memcmp(header.data(), "fmt ", 4) == 0) {
      const std::vector<unsigned char> format = ReadAt(in, at + 8, 12);
      if (format.size() == 12) byteRate = Le32(&format[8]);
    }
    if (std::memcmp(header.data(), "data", 4) == 0) {
      if (byteRate == 0) return std::nullopt;
      return static_cast<double>(chunk) / byteRate;
    }
    at += 8 + static_cast<uint64_t>(chunk) + (chunk & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

// Vorbis: the sample rate sits in the identification header of the first page, the length in
// samples is the granule position of the last page, which starts within the last page's
// largest size of the end.
std::optional<double> OggLength(std::ifstream& in, uint64_t size) {
  constexpr size_t kHead = 4096, kLargestPage = 27 + 255 + 255 * 255;
  const std::vector<unsigned char> head = ReadAt(in, 0, kHead);
  const char* kVorbis = "\x01vorbis";
  const auto ident = std::search(head.begin(), head.end(), kVorbis, kVorbis + 7);
  if (ident == head.end() || head.end() - ident < 16) return std::nullopt;
  const uint32_t rate = Le32(&*(ident + 12));
  const uint64_t tailStart = size > kLargestPage ? size - kLargestPage : 0;
  const std::vector<unsigned char> b = ReadAt(in, tailStart, static_cast<size_t>(size - tailStart));
  if (b.size() < 27) return std::nullopt;
  for (size_t at = b.size() - 27;; --at) {
    if (std::memcmp(&b[at], "OggS", 4) == 0 && b[at + 4] == 0) {
      if (rate == 0) return std::nullopt;
      return static_cast<double>(Le64(&b[at + 6])) / rate;
    }
    if (at == 0) return std::nullopt;
  }
}

}  // namespace

std::optional<double> ReadAudioLength(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  const uint64_t size = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in) return std::nullopt;
  const std::vector<unsigned char> magic = ReadAt(in, 0, 4);
  if (magic.size() < 4) return std::nullopt;
  if (std::memcmp(magic.data(), "RIFF", 4) == 0) return WavLength(in, size);
  if (std::memcmp(magic.data(), "OggS", 4) == 0) return OggLength(in, size);
  return std::nullopt;
}

}  // namespace engine
