/*
 * Works out a sound's playing time without decoding it. ReadAudioLength loads the whole file and
 * picks the parser by its first four bytes; a parser returns nothing when a field it needs is
 * absent or the rate is zero.
 */
#include "platform/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

uint32_t Le32(const unsigned char* p) {
  // The top byte is widened first, as shifting a value of 128 or more by 24 would overflow int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint64_t Le64(const unsigned char* p) {
  return Le32(p) | (static_cast<uint64_t>(Le32(p + 4)) << 32);
}

std::optional<double> WavLength(const std::vector<unsigned char>& b) {
  if (b.size() < 12 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return std::nullopt;
  uint32_t byteRate = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = Le32(&b[at + 4]);
    // The byte rate lies 8 bytes into the chunk's data. This chunk must precede "data", or no
    // length is found.
    if (std::memcmp(&b[at], "fmt ", 4) == 0 && at + 20 <= b.size()) byteRate = Le32(&b[at + 16]);
    if (std::memcmp(&b[at], "data", 4) == 0) {
      if (byteRate == 0) return std::nullopt;
      // 176400 bytes at 88200 bytes a second last 2 seconds.
      return static_cast<double>(size) / byteRate;
    }
    at += 8 + size + (size & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

// Vorbis: the sample rate sits in the identification header of the first page, the length in
// samples is the granule position of the last page.
std::optional<double> OggLength(const std::vector<unsigned char>& b) {
  const char* kVorbis = "\x01vorbis";
  const auto ident = std::search(b.begin(), b.end(), kVorbis, kVorbis + 7);
  if (ident == b.end() || b.end() - ident < 16) return std::nullopt;
  const uint32_t rate = Le32(&*(ident + 12));
  // Searches backwards from the last spot where a 27-byte page header fits, so the first match is
  // the last page. The index is unsigned, so the loop must leave at 0 before decrementing.
  for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
    if (std::memcmp(&b[at], "OggS", 4) == 0 && b[at + 4] == 0 && at + 14 <= b.size()) {
      if (rate == 0) return std::nullopt;
      return static_cast<double>(Le64(&b[at + 6])) / rate;
    }
    if (at == 0) return std::nullopt;
  }
}

}  // namespace

std::optional<double> ReadAudioLength(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) return WavLength(bytes);
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return OggLength(bytes);
  return std::nullopt;
}

}  // namespace engine
