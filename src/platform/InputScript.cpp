/*
 * Reads a text script of timed input events, one to a line, into a list ordered by time. Load
 * fetches the file and hands its text to Parse, which cuts it into lines and words and lets
 * ReadEvent turn each line into an event. The first bad line stops the whole parse, with an error
 * that names the script and the line.
 */
#include "platform/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/RegularFile.h"

namespace engine {
namespace {

// The words are views into the line, so the text behind it must outlive them. Counting '\r' as a
// space lets files with Windows line ends through.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  for (size_t at = 0; at < line.size();) {
    at = line.find_first_not_of(" \t\r", at);
    if (at == std::string_view::npos) break;
    // The last word has no space after it; the search then gives npos, which min cuts to the
    // line's length.
    const size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

std::optional<double> Number(std::string_view word) {
  double value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be a number, so "1.5s" is refused. from_chars also accepts "inf" and
  // "nan", which the last test turns away.
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<Key> KeyNamed(std::string_view name) {
  constexpr std::pair<std::string_view, Key> kKeys[] = {{"left", Key::Left},
                                                        {"right", Key::Right},
                                                        {"up", Key::Up},
                                                        {"down", Key::Down},
                                                        {"run", Key::Run}};
  for (const auto& [keyName, key] : kKeys)
    if (name == keyName) return key;
  return std::nullopt;
}

// One line's event, or the reason it is not one.
std::optional<InputEvent> ReadEvent(const std::vector<std::string_view>& w, std::string& why) {
  InputEvent event;
  // `w` must hold at least one word; Parse skips lines that have none.
  const std::optional<double> at = Number(w[0]);
  if (!at || *at < 0) {
    why = "expected a time in seconds, found \"" + std::string(w[0]) + "\"";
    return std::nullopt;
  }
  event.at = *at;
  const std::string_view what = w.size() > 1 ? w[1] : "";
  const auto numbers = [&](size_t count, const char* shape) -> std::optional<std::vector<double>> {
    std::vector<double> values;
    // Words that are not numbers are left out, so the count below exposes them: "tap 10 x" has the
    // right four words with its time but only one value. Extra words fail on the other count.
    for (size_t i = 2; i < w.size(); ++i)
      if (const auto v = Number(w[i])) values.push_back(*v);
    if (w.size() == 2 + count && values.size() == count) return values;
    why = std::string("expected ") + shape;
    return std::nullopt;
  };
  constexpr std::pair<std::string_view, InputEvent::Kind> kPointer[] = {
      {"tap", InputEvent::Kind::Tap},
      {"down", InputEvent::Kind::Down},
      {"move", InputEvent::Kind::Move},
      {"up", InputEvent::Kind::Up}};
  for (const auto& [name, kind] : kPointer) {
    if (what != name) continue;
    const auto xy = numbers(2, (std::string(name) + " X Y").c_str());
    if (!xy) return std::nullopt;
    event.kind = kind;
    // Scripts measure y from the top of the screen while Input measures it from the bottom: with a
    // height of 1080, a y of 100 becomes 980.
    event.point = {static_cast<float>((*xy)[0]),
                   Input::kReferenceScreen.y - static_cast<float>((*xy)[1])};
    return event;
  }
  if (what == "key") {
    // The word count is checked first, as it guards the reads of w[2] and w[3].
    const std::optional<Key> key = w.size() == 4 ? KeyNamed(w[2]) : std::nullopt;
    if (!key || (w[3] != "down" && w[3] != "up")) {
      why = "expected key left|right|up|down|run down|up";
      return std::nullopt;
    }
    event.kind = InputEvent::Kind::Key;
    event.key = *key;
    event.held = w[3] == "down";
    return event;
  }
  if (what == "push") {
    const auto values = numbers(3, "push X Y SECONDS");
    if (!values) return std::nullopt;
    event.kind = InputEvent::Kind::Push;
    // A push is a stick direction and not a screen point, so its y is not flipped: positive is up.
    event.point = Vector2{static_cast<float>((*values)[0]), static_cast<float>((*values)[1])};
    event.seconds = std::max(0.0, (*values)[2]);
    // Pushes longer than 1 are cut to the unit circle, keeping their direction: (3, 4) has length
    // 5 and becomes (0.6, 0.8). Shorter ones stay as written.
    if (const float length = event.point.Magnitude(); length > 1)
      event.point = event.point * (1 / length);
    return event;
  }
  why = "expected tap, down, move, up, key or push, found \"" + std::string(what) + "\"";
  return std::nullopt;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, const std::string& name,
                                              std::string& error) {
  InputScript script;
  int number = 0;
  for (size_t begin = 0; begin < text.size();) {
    // The last line may lack a newline; its end is then the end of the text, and `begin` moves
    // past it to stop the loop.
    const size_t end = std::min(text.find('\n', begin), text.size());
    std::string_view line = text.substr(begin, end - begin);
    begin = end + 1;
    // Blank and comment lines are counted too, so the number in an error matches the file.
    ++number;
    // Everything from '#' on is dropped; without one, find gives npos and substr keeps the whole
    // line.
    line = line.substr(0, line.find('#'));
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    std::string why;
    const std::optional<InputEvent> event = ReadEvent(words, why);
    if (!event) {
      error = name + ":" + std::to_string(number) + ": " + why;
      return std::nullopt;
    }
    script.events.push_back(*event);
  }
  // Lines may stand in any order of time. The sort is stable so that events at the same moment,
  // such as a down and an up both at 2, keep their order in the file.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.at < b.at; });
  return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file,
                                             std::string& error) {
  std::string why;
  const std::optional<std::string> text = ReadRegularFile(file, kMaxInputScriptBytes, why);
  if (!text) {
    error = "--input " + file.string() + ": " + why;
    return std::nullopt;
  }
  // The path serves as the script's name, so a parse error starts with the file and line.
  return Parse(*text, file.string(), error);
}

}  // namespace engine
