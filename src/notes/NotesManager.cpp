/*
 * Keeps the reading progress and drives the prompt for the note in reach. Awake restores the
 * progress and hides notes already read; entering a note makes it current and shows the button. A
 * click shows the next text, saves the progress and retires that note.
 */
#include "notes/NotesManager.h"

#include <algorithm>
#include <charconv>

#include "notes/Note.h"
#include "platform/RtlText.h"
#include "platform/World.h"

NotesManager* NotesManager::Instance = nullptr;

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

std::vector<int32_t> NotesManager::ParseUsedNoteIDs(std::string_view stored) {
  std::vector<int32_t> ids;
  while (!stored.empty()) {
    const size_t comma = stored.find(',');
    const std::string_view piece = stored.substr(0, comma);
    int32_t id = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    // The whole piece must be a number, since from_chars would accept the 5 of "5a". "3,x,5a,3,7"
    // gives 3 and 7: the second 3 is dropped as a duplicate.
    if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size() &&
        std::ranges::find(ids, id) == ids.end())
      ids.push_back(id);
    if (comma == std::string_view::npos) break;
    stored.remove_prefix(comma + 1);
  }
  return ids;
}

std::string NotesManager::FormatUsedNoteIDs(const std::vector<int32_t>& ids) {
  std::string text;
  for (const int32_t id : ids) {
    if (!text.empty()) text += ',';
    text += std::to_string(id);
  }
  return text;
}

void NotesManager::Awake() {
  Instance = this;
  engine::Store& store = world().store();
  // A damaged negative count would index before the first text: read it as none read.
  currentNoteIndex = std::max(0, store.GetInt(PrefKeyIndex, 0));
  usedNoteIDs = ParseUsedNoteIDs(store.GetString(PrefKeyUsed, ""));
  for (Note* note : world().FindObjectsOfType<Note>())
    if (IsUsed(note->noteID)) note->gameObject().SetActive(false);
  SetShown(interactButton, false);
  SetShown(notePanel, false);
}

void NotesManager::OnDestroy() {
  // The check keeps a manager that has been replaced from clearing its successor's pointer.
  if (Instance == this) Instance = nullptr;
}

bool NotesManager::IsUsed(int32_t id) const {
  return std::ranges::find(usedNoteIDs, id) != usedNoteIDs.end();
}

bool NotesManager::TextsRemain() const {
  // Needs a count of zero or more, which Awake ensures; cast to size_t, a negative one would
  // become huge.
  return static_cast<size_t>(currentNoteIndex) < noteTexts.size();
}

void NotesManager::NoteEnter(Note* note) {
  if (!note || IsUsed(note->noteID) || !TextsRemain()) return;
  currentNote = note;
  SetShown(interactButton, true);
}

void NotesManager::NoteExit(Note* note) {
  // If a second note was entered before the first was left, the second is current and its prompt
  // must stay.
  if (!note || currentNote.get() != note) return;
  currentNote = nullptr;
  SetShown(interactButton, false);
}

void NotesManager::OnInteractButtonClicked() {
  if (!currentNote || !TextsRemain()) return;
  Note& note = *currentNote;
  if (noteTextUI) noteTextUI->SetText(noteTexts[currentNoteIndex]);
  SetShown(notePanel, true);
  engine::Store& store = world().store();
  usedNoteIDs.push_back(note.noteID);
  // The identifier is flushed before the count. If the game stops between the two, the note stays
  // read but the count lags, so the next note repeats this text instead of skipping one.
  store.SetString(PrefKeyUsed, FormatUsedNoteIDs(usedNoteIDs));
  store.Flush();
  ++currentNoteIndex;
  store.SetInt(PrefKeyIndex, currentNoteIndex);
  store.Flush();
  note.gameObject().SetActive(false);
  currentNote = nullptr;
  SetShown(interactButton, false);
}

void NotesManager::OnCloseNotePanel() {
  SetShown(notePanel, false);
}
