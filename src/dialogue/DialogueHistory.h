#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"

namespace engine {
class Store;
}  // namespace engine

// One line as the player met it: who said it (the name the box showed), what, and its voice.
struct HistoryLine {
  std::string speaker;
  std::string text;
  std::string clip;
  bool operator==(const HistoryLine&) const = default;
};

// The lines played so far, oldest first: those of the last quest the saved game heard, then
// every line of this session. It lives as long as the game; the last quest's lines are saved
// with the other values (written out with the next save), so a restart finds them.
class DialogueHistory : public engine::Component {
 public:
  static DialogueHistory* Instance;
  static constexpr const char* kSavedKey = "DialogueHistory";
  static constexpr size_t kMaxLines = 400;

  const std::deque<HistoryLine>& lines() const { return lines_; }
  void Record(HistoryLine line, int32_t questIndex);
  // A new game: nothing of the old story is shown.
  void Forget();
  engine::Event<> onChanged;

  // The saved text of one quest's lines, and back; a text that is not one reads as none.
  static std::string Encode(int32_t questIndex, const std::vector<HistoryLine>& lines);
  static bool Decode(const std::string& text, int32_t& questIndex, std::vector<HistoryLine>& lines);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::deque<HistoryLine> lines_;
  int32_t savedQuest_ = -1;
  std::vector<HistoryLine> savedLines_;
};
