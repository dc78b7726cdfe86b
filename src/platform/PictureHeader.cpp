/*
 * Finds a picture's width and height from its header or opening tag, without decoding the image,
 * and checks them against a size range. The PNG signature selects the PNG reader; all other bytes
 * go to the SVG reader, which therefore also reports data that is neither. Both readers return
 * nullopt and fill in error on failure, and PictureSizeProblem passes that text on or words its
 * own, an empty result meaning an acceptable size.
 */
#include "platform/PictureHeader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

uint32_t Be32(std::string_view b, size_t at) {
  auto byte = [&](size_t i) {
    // Goes through unsigned char because a signed char of 0x80 or more would sign-extend into the
    // upper bits.
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at + i]));
  };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

std::optional<PictureSize> PngSize(std::string_view bytes, std::string& error) {
  // The signature, then the IHDR chunk: length, type, width, height.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
    error = "expected a PNG header, found a damaged one";
    return std::nullopt;
  }
  // Eight signature bytes and a four-byte length put the type at 12, width at 16 and height at 20,
  // so the 24-byte minimum covers both reads.
  return PictureSize{static_cast<double>(Be32(bytes, 16)), static_cast<double>(Be32(bytes, 20))};
}

// The value of attribute `name` in the start tag `tag`, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // Requiring whitespace before the name keeps a search for width from matching inside
    // stroke-width.
    const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' ||
                                   tag[at - 1] == '\n' || tag[at - 1] == '\r');
    size_t rest = at + name.size();
    while (rest < tag.size() && tag[rest] == ' ') ++rest;
    if (!starts || rest + 1 >= tag.size() || tag[rest] != '=') continue;
    ++rest;
    while (rest < tag.size() && tag[rest] == ' ') ++rest;
    const char quote = rest < tag.size() ? tag[rest] : '\0';
    if (quote != '"' && quote != '\'') continue;
    const size_t end = tag.find(quote, rest + 1);
    if (end == std::string_view::npos) return {};
    return tag.substr(rest + 1, end - rest - 1);
  }
  return {};
}

// A length in pixels at 96 per inch, as the decoder reads it; unset for none or a percentage.
std::optional<double> Length(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts "inf" and "nan" without an error, hence the separate finite test.
  if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  // Whatever follows the number must match a unit exactly: "72pt" gives 72 * 96 / 72 = 96, while
  // "50%" matches none and counts as unset.
  const std::string_view unit(end, text.data() + text.size() - end);
  struct Unit {
    std::string_view name;
    double pixels;
  };
  static constexpr Unit kUnits[] = {{"", 1},          {"px", 1},         {"pt", 96.0 / 72},
                                    {"pc", 96.0 / 6}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54},
                                    {"in", 96},       {"em", 16},        {"ex", 8}};
  for (const Unit& u : kUnits)
    if (unit == u.name) return value * u.pixels;
  return std::nullopt;
}

std::optional<PictureSize> SvgSize(std::string_view bytes, std::string& error) {
  const size_t open = bytes.find("<svg");
  const size_t close = open == std::string_view::npos ? open : bytes.find('>', open);
  if (close == std::string_view::npos) {
    error = "expected a PNG or SVG picture, found neither";
    return std::nullopt;
  }
  const std::string_view tag = bytes.substr(open, close - open);
  const std::optional<double> width = Length(Attribute(tag, "width"));
  const std::optional<double> height = Length(Attribute(tag, "height"));
  if (width && height) return PictureSize{*width, *height};
  // Without both, the decoder takes the view box's size.
  std::string_view box = Attribute(tag, "viewBox");
  double numbers[4] = {};
  for (double& n : numbers) {
    while (!box.empty() && (box.front() == ' ' || box.front() == ',')) box.remove_prefix(1);
    const auto [end, ec] = std::from_chars(box.data(), box.data() + box.size(), n);
    // A missing viewBox leaves box empty and fails on the first number; a list of fewer than four
    // fails later.
    if (ec != std::errc() || !std::isfinite(n)) {
      error =
          "expected an SVG picture that declares its size (width and height, or a viewBox), "
          "found none";
      return std::nullopt;
    }
    box.remove_prefix(static_cast<size_t>(end - box.data()));
  }
  // A side the tag does declare still wins: width="50" with viewBox="0 0 200 100" gives 50 by 100.
  return PictureSize{width.value_or(numbers[2]), height.value_or(numbers[3])};
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(std::string_view bytes, std::string& error) {
  if (bytes.starts_with(kPngSignature)) return PngSize(bytes, error);
  return SvgSize(bytes, error);
}

std::string PictureSizeProblem(std::string_view bytes) {
  std::string error;
  const std::optional<PictureSize> size = ReadPictureSize(bytes, error);
  if (!size) return error;
  // Capped so that a huge side, such as 1e300, stays within what llround can return.
  const auto shown = [](double side) { return std::to_string(std::llround(std::min(side, 1e15))); };
  // The readers let a zero PNG side or a negative SVG length through; the range is enforced only
  // here.
  if (!(size->width >= 1 && size->height >= 1 && size->width <= kMaxPictureSide &&
        size->height <= kMaxPictureSide))
    return "expected a picture of 1 to " + shown(kMaxPictureSide) + " pixels a side, found " +
           shown(size->width) + "x" + shown(size->height);
  return {};
}

}  // namespace engine
