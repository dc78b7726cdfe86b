/*
 * Two lists are kept side by side: one for showing, which runs on across quests, and one with only
 * the latest quest's lines. Record adds to both, encodes the second as a single string and puts it
 * in the store, then raises onChanged. Awake decodes that string and fills both lists from it.
 */
#include "dialogue/DialogueHistory.h"

#include <string_view>

#include "platform/Store.h"
#include "platform/World.h"

DialogueHistory* DialogueHistory::Instance = nullptr;

namespace {

// Control characters no authored text holds part the saved text: lines, then their fields.
constexpr char kLineMark = '\x1e';
constexpr char kFieldMark = '\x1f';

// The result has at least one part, an empty one for empty text, so Decode can read records[0]
// unchecked. The views point into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char mark) {
  std::vector<std::string_view> parts;
  for (size_t at = 0;;) {
    const size_t end = text.find(mark, at);
    parts.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
    if (end == std::string_view::npos) return parts;
    at = end + 1;
  }
}

}  // namespace

std::string DialogueHistory::Encode(int32_t questIndex, const std::vector<HistoryLine>& lines) {
  std::string text = std::to_string(questIndex);
  for (const HistoryLine& line : lines)
    text += kLineMark + line.speaker + kFieldMark + line.text + kFieldMark + line.clip;
  return text;
}

bool DialogueHistory::Decode(const std::string& text, int32_t& questIndex,
                             std::vector<HistoryLine>& lines) {
  const std::vector<std::string_view> records = Split(text, kLineMark);
  const std::string head(records[0]);
  // Nine digits at most keep std::stoi within int32_t (999999999 fits), and a sign is refused, so
  // "-1" does not decode.
  if (head.empty() || head.size() > 9 || head.find_first_not_of("0123456789") != std::string::npos)
    return false;
  // Lines gather here first, so a bad record leaves both outputs unchanged.
  std::vector<HistoryLine> read;
  for (size_t i = 1; i < records.size(); ++i) {
    const std::vector<std::string_view> fields = Split(records[i], kFieldMark);
    if (fields.size() != 3) return false;
    read.push_back({std::string(fields[0]), std::string(fields[1]), std::string(fields[2])});
  }
  questIndex = std::stoi(head);
  lines = std::move(read);
  return true;
}

void DialogueHistory::Awake() {
  Instance = this;
  const std::string saved = world().store().GetString(kSavedKey);
  if (saved.empty()) return;
  if (!Decode(saved, savedQuest_, savedLines_)) {
    world().log().Warning("The saved dialogue history cannot be read; it starts empty");
    return;
  }
  lines_.assign(savedLines_.begin(), savedLines_.end());
}

void DialogueHistory::OnDestroy() {
  // A later instance may have taken the pointer over; it must not be cleared then.
  if (Instance == this) Instance = nullptr;
}

void DialogueHistory::Record(HistoryLine line, int32_t questIndex) {
  if (questIndex != savedQuest_) {
    savedQuest_ = questIndex;
    savedLines_.clear();
  }
  savedLines_.push_back(line);
  if (savedLines_.size() > kMaxLines) savedLines_.erase(savedLines_.begin());
  world().store().SetString(kSavedKey, Encode(savedQuest_, savedLines_));
  // The move comes last because savedLines_ took its copy from the same line.
  lines_.push_back(std::move(line));
  if (lines_.size() > kMaxLines) lines_.pop_front();
  onChanged.Invoke();
}

void DialogueHistory::Forget() {
  lines_.clear();
  savedLines_.clear();
  savedQuest_ = -1;
  onChanged.Invoke();
}
