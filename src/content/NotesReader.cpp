/*
 * Reads the note texts from a root object whose one accepted field is noteTexts.
 */
#include "content/ObjectReader.h"
#include "content/Readers.h"

namespace content {

void ReadNotes(ReadContext& ctx, const JsonValue& root, NoteTexts& out) {
  ObjectReader r(ctx, root, "/", "an object {\"noteTexts\": [...]}");
  r.Need("noteTexts", out.noteTexts);
  r.Finish();
}

}  // namespace content
