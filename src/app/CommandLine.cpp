#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace {

std::optional<long> ParseCount(const std::string& text) {
  long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<double> ParseSeconds(const std::string& text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
    return std::nullopt;
  return value;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  CommandLine& o = parsed.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
    const auto value = [&]() -> std::optional<std::string> {
      if (!hasValue) return std::nullopt;
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      const auto v = value();
      o.frames = v ? ParseCount(*v) : std::nullopt;
      if (!o.frames) return {o, "--frames needs a whole number of frames"};
    } else if (a == "--save") {
      o.savePath = value();
      if (!o.savePath) return {o, "--save needs a file path"};
    } else if (a == "--content") {
      o.contentDir = value();
      if (!o.contentDir) return {o, "--content needs a folder"};
    } else if (a == "--check-content") {
      o.checkContent = value().value_or("");
    } else if (a == "--screenshot") {
      o.screenshot = value();
      if (!o.screenshot) return {o, "--screenshot needs a PNG file path"};
    } else if (a == "--after") {
      const auto v = value();
      const auto seconds = v ? ParseSeconds(*v) : std::nullopt;
      if (!seconds) return {o, "--after needs a number of seconds"};
      o.after = *seconds;
    } else if (a == "--scene") {
      o.scene = value();
      if (!o.scene) return {o, "--scene needs a scene name"};
    } else {
      return {o, "unknown option: " + a};
    }
  }
  return parsed;
}

const char* UsageText() {
  return "Usage: town [options]\n"
         "  --help                 show this text\n"
         "  --headless             run without a window\n"
         "  --frames N             run N frames, then exit (with --headless: as fast as possible)\n"
         "  --save PATH            use PATH as the saved game instead of the default one\n"
         "  --content DIR          read the game's content from DIR\n"
         "  --check-content [DIR]  check the content (default: the game's content) and exit\n"
         "  --screenshot FILE      render offscreen, write the picture to FILE (PNG) and exit\n"
         "  --after SECONDS        play this long before the screenshot (default 0)\n"
         "  --scene NAME           open the scene NAME instead of the start-up scene\n";
}
