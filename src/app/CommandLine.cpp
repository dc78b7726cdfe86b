/*
 * Walks the argument list once and fills a CommandLine from one table, in which a row holds an
 * option's name, its usage text, the run modes it affects and the function that reads its value.
 * Reading stops at the first mistake, which comes back as an error text beside whatever had been
 * read so far. Only when the whole list is read is the run mode known, so a second pass over the
 * given options then refuses those that have no effect in it. The usage text is printed from the
 * same table.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

namespace {

// The number must fill the whole text: from_chars stops at the first character it cannot use, so
// "12x" ends early and is refused. Empty text and a value too large for long come back in ec. "-5"
// parses well and falls to the test for a negative value.
std::optional<long> ParseCount(const std::string& text) {
  long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// No test for a negative value is needed: from_chars takes no minus sign for an unsigned type, so
// "-1" fails to parse. The full range of uint64_t is accepted, 0 included.
std::optional<uint64_t> ParseSeed(const std::string& text) {
  uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// from_chars also reads "inf" and "nan" as numbers, so isfinite has to turn them away. Zero
// passes, and a caller that cannot use it must test for it.
std::optional<double> ParseSeconds(const std::string& text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
    return std::nullopt;
  return value;
}

// Gives a mode its own bit, by its place in the enum: Window is 1, Headless 2, Screenshot 4,
// CheckContent 8 and Autoplay 16. A set of modes is then an or of bits; kPlaying is 1 + 2 + 4 = 7.
constexpr unsigned Bit(RunMode mode) {
  return 1u << static_cast<unsigned>(mode);
}
constexpr unsigned kPlaying =
    Bit(RunMode::Window) | Bit(RunMode::Headless) | Bit(RunMode::Screenshot);
constexpr unsigned kAutoplay = Bit(RunMode::Autoplay);
constexpr unsigned kEveryMode = kPlaying | Bit(RunMode::CheckContent);

// How an option reads its value (null for a flag); an error text when it is not understood.
using ReadOption = std::string (*)(CommandLine&, const std::string* value);

struct Option {
  const char* name;
  // Null means a flag, and the parser then leaves the next argument alone. The brackets are text
  // for the reader of the usage: whether a missing value is an error is decided by the row's read
  // function.
  const char* value;  // as the usage text shows it; "[X]" when it may be left out
  const char* help;
  unsigned modes;  // the run modes in which it has an effect
  ReadOption read;
};

// One row per option: adding an option is adding a row (and its field).
constexpr Option kOptions[] = {
    {"--help", nullptr, "show this text", kEveryMode,
     [](CommandLine& o, const std::string*) {
       o.help = true;
       return std::string();
     }},
    {"--headless", nullptr, "run without a window (until --frames, the end of --input or Ctrl+C)",
     Bit(RunMode::Headless) | kAutoplay,
     [](CommandLine& o, const std::string*) {
       o.headless = true;
       return std::string();
     }},
    {"--frames", "N", "run N frames, then exit (with --headless: as fast as possible)",
     Bit(RunMode::Window) | Bit(RunMode::Headless),
     [](CommandLine& o, const std::string* v) {
       // A missing value and an unreadable one both leave frames empty, so one test covers the
       // two. "--frames 0" counts as understood.
       o.frames = v ? ParseCount(*v) : std::nullopt;
       return o.frames ? std::string() : "--frames needs a whole number of frames";
     }},
    {"--save", "PATH", "use PATH as the saved game instead of the default one",
     kPlaying | kAutoplay,
     [](CommandLine& o, const std::string* v) {
       if (v) o.savePath = *v;
       return v ? std::string() : "--save needs a file path";
     }},
    {"--content", "DIR", "read the game's content from DIR", kEveryMode,
     [](CommandLine& o, const std::string* v) {
       if (v) o.contentDir = *v;
       return v ? std::string() : "--content needs a folder";
     }},
    {"--check-content", "[DIR]", "check the content (default: the game's content) and exit",
     Bit(RunMode::CheckContent),
     [](CommandLine& o, const std::string* v) {
       // Set even when no folder follows, since mode() looks at whether checkContent is present,
       // not at what it holds.
       o.checkContent = v ? *v : "";
       return std::string();
     }},
    {"--screenshot", "FILE", "render offscreen, write the picture to FILE (PNG) and exit",
     Bit(RunMode::Screenshot),
     [](CommandLine& o, const std::string* v) {
       if (v) o.screenshot = *v;
       return v ? std::string() : "--screenshot needs a PNG file path";
     }},
    {"--after", "SECONDS", "play this long before the screenshot (default 0, at most 600)",
     Bit(RunMode::Screenshot),
     [](CommandLine& o, const std::string* v) {
       o.after = v ? ParseSeconds(*v) : std::nullopt;
       if (!o.after) return std::string("--after needs a number of seconds");
       // The limit itself is allowed: 600 passes and 600.5 is refused.
       if (*o.after > kMaxScreenshotDelay) return std::string("--after takes at most 600 seconds");
       return std::string();
     }},
    {"--scene", "NAME", "open the scene NAME instead of the start-up scene", kPlaying,
     [](CommandLine& o, const std::string* v) {
       if (v) o.scene = *v;
       return v ? std::string() : "--scene needs a scene name";
     }},
    {"--input", "FILE", "play the timed taps, keys and joystick pushes of FILE", kPlaying,
     [](CommandLine& o, const std::string* v) {
       if (v) o.input = *v;
       return v ? std::string() : "--input needs a file path";
     }},
    {"--autoplay", nullptr,
     "play the story from the saved game to its ending, printing a transcript (in the window "
     "when there is a display)",
     kAutoplay,
     [](CommandLine& o, const std::string*) {
       o.autoplay = true;
       return std::string();
     }},
    {"--as-player", nullptr,
     "the autoplay decides only from what the screen shows, as a newcomer would (headless: "
     "drawn offscreen)",
     kAutoplay,
     [](CommandLine& o, const std::string*) {
       o.asPlayer = true;
       return std::string();
     }},
    {"--speed", "X",
     "autoplay at X seconds of game per second (window: 1; headless: as fast as it can)", kAutoplay,
     [](CommandLine& o, const std::string* v) {
       o.speed = v ? ParseSeconds(*v) : std::nullopt;
       // ParseSeconds lets 0 through, which is no speed to play at, hence the second test.
       return o.speed && *o.speed > 0 ? std::string() : "--speed needs a number above 0";
     }},
    {"--flush-report", "FILE",
     "append what the saved game holds to FILE at the start and around each save (for the "
     "crash campaign)",
     kAutoplay,
     [](CommandLine& o, const std::string* v) {
       if (v) o.flushReport = *v;
       return v ? std::string() : "--flush-report needs a file path";
     }},
    {"--seed", "N",
     "draw the game's random numbers from seed N (a whole number), so that a run repeats exactly",
     kPlaying | kAutoplay,
     [](CommandLine& o, const std::string* v) {
       o.seed = v ? ParseSeed(*v) : std::nullopt;
       return o.seed ? std::string() : "--seed needs a whole number";
     }},
    {"--verbose", nullptr, "echo every log line to stderr, not only warnings and errors",
     kPlaying | kAutoplay,
     [](CommandLine& o, const std::string*) {
       o.verbose = true;
       return std::string();
     }},
};

// Returns a pointer into kOptions, so two spellings of one option give the same pointer: "-h
// --help" is reported as --help given twice. An unknown name gives null.
const Option* Find(std::string_view name) {
  if (name == "-h") name = "--help";
  for (const Option& option : kOptions)
    if (name == option.name) return &option;
  return nullptr;
}

// The option that chooses a mode, as errors name it.
const char* Chooser(RunMode mode) {
  // Window is what remains when no option chooses a mode, so it has no name to give and yields
  // null. Callers must test for that before they build a text from it.
  switch (mode) {
    case RunMode::Headless:
      return "--headless";
    case RunMode::Screenshot:
      return "--screenshot";
    case RunMode::CheckContent:
      return "--check-content";
    case RunMode::Autoplay:
      return "--autoplay";
    case RunMode::Window:
      break;
  }
  return nullptr;
}

// An option given where it would change nothing is a mistake worth saying.
std::string Unused(const Option& option, RunMode mode) {
  // When an option chose the mode, that option is the one to blame: "--frames 10 --screenshot
  // a.png" says that --frames does nothing with --screenshot.
  if (const char* chooser = Chooser(mode))
    return std::string(option.name) + " does nothing with " + chooser;
  // In a plain window run the message names what is lacking instead: "--after 5" alone has the
  // Screenshot bit, so it says "does nothing without --screenshot". The order of this list decides
  // which mode is named when an option works in several.
  for (RunMode wanted :
       {RunMode::Headless, RunMode::Screenshot, RunMode::CheckContent, RunMode::Autoplay})
    if (option.modes & Bit(wanted))
      return std::string(option.name) + " does nothing without " + Chooser(wanted);
  return std::string(option.name) + " does nothing here";
}

}  // namespace

// The order of the tests settles combinations. Autoplay comes before headless because --headless
// is also valid with --autoplay and must not turn that run into a plain headless one. With
// --autoplay and --screenshot the mode is Autoplay, and --screenshot is then refused as having no
// effect.
RunMode CommandLine::mode() const {
  if (checkContent) return RunMode::CheckContent;
  if (autoplay) return RunMode::Autoplay;
  if (screenshot) return RunMode::Screenshot;
  return headless ? RunMode::Headless : RunMode::Window;
}

// Expects the arguments without the program's name in front.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  CommandLine& o = parsed.options;
  std::vector<const Option*> given;
  for (size_t i = 0; i < args.size(); ++i) {
    const Option* option = Find(args[i]);
    if (!option) return {o, "unknown option: " + args[i]};
    // Compares rows, not the words typed. Without this check a repeated option would silently
    // replace its first value.
    for (const Option* earlier : given)
      if (earlier == option) return {o, std::string(option->name) + " is given twice"};
    given.push_back(option);
    // An argument that begins with "--" is taken as the next option, so "--check-content --help"
    // leaves the folder out. A single dash does not count: "--frames -5" hands "-5" to the reader,
    // which refuses it.
    const bool hasValue = option->value && i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
    // Moves i onto the value, so that the loop's own step goes past it: for "--frames 10" i goes
    // from 0 to 1 here and to 2 in the loop.
    const std::string* value = hasValue ? &args[++i] : nullptr;
    if (std::string error = option->read(o, value); !error.empty()) return {o, error};
  }
  // Leaves before the mode check, so "--help --after 5" still shows the help. A mistake found
  // while reading does win over --help.
  if (o.help) return parsed;
  // This has to wait for the end of the list, since a later argument can change the mode: in
  // "--after 5 --screenshot a.png" the first option makes sense only once the second is read.
  for (const Option* option : given)
    if (!(option->modes & Bit(o.mode()))) return {o, Unused(*option, o.mode())};
  return parsed;
}

std::string UsageText(const std::vector<std::string_view>& sceneNames) {
  std::string text = "Usage: town [options]\n";
  for (const Option& option : kOptions) {
    std::string left = std::string("  ") + option.name;
    if (option.value) left += std::string(" ") + option.value;
    // Pads the left column to 25 characters, or to one more than its length if that is wider, so a
    // space stands before the help text. "  --check-content [DIR]" has 23 characters and gets two
    // spaces.
    left.resize(std::max<size_t>(left.size() + 1, 25), ' ');
    text += left + option.help + "\n";
  }
  text += "Scenes:";
  for (std::string_view name : sceneNames) text += " " + std::string(name);
  return text + "\n";
}
