/*
 * Compares the objects tagged as notes in the gameplay scene with the note texts of notes.json and
 * adds a diagnostic for each mismatch. CheckNotes walks the scene once and hands each note to
 * CheckNoteObject, which tests its trigger and its id. The two share a map from accepted ids to
 * the first note carrying each, so that a duplicate can name the earlier note. The totals are
 * compared last, when the walk has counted the notes.
 */
#include <cmath>
#include <map>

#include "content/Checks.h"

// The notes of the town against the texts they show: the n-th note found shows the n-th text,
// so every text needs a note a player can find, and each note an id of its own.
namespace content {
namespace {

constexpr std::string_view kNoteTag = "Note";

void CheckNoteObject(const LoadedContent& loaded, const SceneObject& note, std::size_t texts,
                     std::map<int32_t, std::string>& ids, Diagnostics& out) {
  const std::string file = files::Scene(loaded.content->dir, kGameplayScene);
  const std::string ptr = ChildPointer("/objects", note.name);
  if (!note.trigger)
    out.push_back(loaded.At(file, ptr,
                            "expected a note with a trigger (it is found by walking into it), "
                            "found none",
                            Diagnostic::Severity::Warning));
  const float id = note.Number("noteID", 0);
  const auto whole = static_cast<int32_t>(id);
  // With 5 texts, ids 1 to 5 pass; 2.5 differs from its floor, and 0 and 6 lie outside the range.
  if (id != std::floor(id) || whole < 1 || static_cast<std::size_t>(whole) > texts) {
    out.push_back(loaded.At(file, ptr + "/numbers/noteID",
                            "expected a note id from 1 to " + std::to_string(texts) +
                                " (one per note text), found " + std::to_string(whole),
                            Diagnostic::Severity::Warning));
    // A refused id stays out of `ids`, so two notes sharing a bad id get no duplicate finding on
    // top.
    return;
  }
  // A read note's id hides every note that carries it: the second is never read.
  if (const auto [first, fresh] = ids.emplace(whole, note.name); !fresh)
    out.push_back(loaded.At(file, ptr + "/numbers/noteID",
                            "expected an id no other note has, found " + std::to_string(whole) +
                                " again (as " + Quoted(first->second) +
                                "; this note can never be read)"));
}

}  // namespace

void CheckNotes(const LoadedContent& loaded, Diagnostics& out) {
  const Content& c = *loaded.content;
  const std::string notesFile = (c.dir / "notes.json").string();
  const std::size_t texts = c.notes.noteTexts.size();
  // Without texts the id range would be 1 to 0 and every note would be reported too, so the check
  // ends here.
  if (texts == 0) {
    out.push_back(
        loaded.At(notesFile, "/noteTexts", "expected at least one note text, found none"));
    return;
  }
  const SceneLayout* town = c.Scene(kGameplayScene);
  if (!town) return;
  std::map<int32_t, std::string> ids;
  std::size_t notes = 0;
  for (const SceneObject& object : town->objects) {
    if (object.tag != kNoteTag) continue;
    ++notes;
    CheckNoteObject(loaded, object, texts, ids, out);
  }
  // `notes` includes notes whose id was refused or repeated: only totals are compared. With 3
  // notes and 5 texts the pointer is /noteTexts/3, counted from 0, while the message names texts 4
  // to 5, counted from 1.
  if (notes < texts)
    out.push_back(loaded.At(notesFile, "/noteTexts/" + std::to_string(notes),
                            "expected a note in the town for every text, found " +
                                std::to_string(notes) + " notes for " + std::to_string(texts) +
                                " texts (texts " + std::to_string(notes + 1) + " to " +
                                std::to_string(texts) + " can never be read)",
                            Diagnostic::Severity::Warning));
  else if (notes > texts)
    out.push_back(loaded.At(files::Scene(c.dir, kGameplayScene), "/objects",
                            "expected a text for every note, found " + std::to_string(notes) +
                                " notes for " + std::to_string(texts) +
                                " texts (the last notes show nothing)",
                            Diagnostic::Severity::Warning));
}

}  // namespace content
