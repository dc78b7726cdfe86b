#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace engine {
class RtlText;
}  // namespace engine
class Note;

// The town's notes: whichever note is read, it shows the next text in reading order. Progress
// is the number of notes read ("LastNoteIndex") and the identifiers of the notes already read
// ("UsedNoteIDs", decimal, comma-separated, in reading order); read notes stay hidden.
class NotesManager : public engine::Component {
 public:
  static NotesManager* Instance;
  static constexpr const char* PrefKeyIndex = "LastNoteIndex";
  static constexpr const char* PrefKeyUsed = "UsedNoteIDs";

  int32_t currentNoteIndex = 0;
  engine::Ref<engine::GameObject> interactButton;
  engine::Ref<engine::GameObject> notePanel;
  engine::Ref<engine::RtlText> noteTextUI;
  std::vector<std::string> noteTexts;
  engine::Ref<Note> currentNote;
  std::vector<int32_t> usedNoteIDs;  // a set, kept in the order the notes were read

  void NoteEnter(Note* note);
  void NoteExit(Note* note);
  void OnInteractButtonClicked();
  void OnCloseNotePanel();

  // The stored identifiers: pieces that are no 32-bit number are skipped.
  static std::vector<int32_t> ParseUsedNoteIDs(std::string_view stored);
  static std::string FormatUsedNoteIDs(const std::vector<int32_t>& ids);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool IsUsed(int32_t id) const;
  bool TextsRemain() const;
};
