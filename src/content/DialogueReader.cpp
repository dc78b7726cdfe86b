/*
 * Reads one dialogue file, an object that maps each id to a list of lines, and adds its dialogues
 * to the map shared by all files. ReadDialogueFile checks each id against `origins`, which the
 * caller keeps from file to file, and has ReadLine fill one DialogueDetails per list item. A
 * repeated id or a value that is not a list is reported and skipped, and the rest is still read.
 */
#include "content/ObjectReader.h"
#include "content/Readers.h"

namespace content {
namespace {

void ReadLine(ReadContext& ctx, const JsonValue& v, const std::string& ptr, DialogueDetails& line) {
  ObjectReader r(ctx, v, ptr, "a dialogue line {\"character\": ..., \"dialogueText\": ...}");
  r.Get("isMoving", line.isMoving);
  r.Get("whichOneMovingIndex", line.whichOneMovingIndex);
  r.Get("isHavingBetweenCharacters", line.isHavingBetweenCharacters);
  r.Get("isRinging", line.isRinging);
  r.Need("character", line.character);
  r.Get("direction", line.direction);
  r.Get("faceState", line.faceState);
  r.Get("isLoop", line.isLoop);
  r.Get("isEnd", line.isEnd);
  r.Get("musicClip", ResourceName{line.musicClip});
  // May stay empty; Loader::NameSpokenLines fills it later if a matching voice clip exists.
  r.Get("dialogueClip", ResourceName{line.dialogueClip});
  r.Need("dialogueText", line.dialogueText);
  r.Finish();
}

}  // namespace

void ReadDialogueFile(ReadContext& ctx, const JsonValue& root, ById<Vorra_DialogueData>& out,
                      IdOrigins& origins) {
  if (root.kind != JsonValue::Kind::Object) {
    ctx.Expected(root, "/", "an object of dialogues by id");
    return;
  }
  for (const JsonMember& member : root.members) {
    std::string ptr = ChildPointer("/", member.key);
    std::string here = ctx.file() + ":" + std::to_string(member.line);
    // Recorded before the value is checked, so an id whose value is not a list still counts as
    // defined, and a later repeat is refused.
    auto [origin, fresh] = origins.emplace(member.key, here);
    if (!fresh) {
      ctx.Error(member.line, member.column, ptr,
                "expected a new dialogue id, found " + Quoted(member.key) +
                    " again (first defined at " + origin->second + ")");
      continue;
    }
    if (member.value.kind != JsonValue::Kind::Array) {
      ctx.Expected(member.value, ptr, "a list of dialogue lines");
      continue;
    }
    Vorra_DialogueData dialogue{member.key, {}};
    // Sized first so that a faulty line keeps its index, from which voice clip names are numbered.
    dialogue.dialogueDetails.resize(member.value.items.size());
    for (std::size_t i = 0; i < member.value.items.size(); ++i) {
      ReadLine(ctx, member.value.items[i], ChildPointer(ptr, i), dialogue.dialogueDetails[i]);
    }
    // Kept even when a line is wrong, so that quests naming it do not report it missing too.
    out.emplace(member.key, std::move(dialogue));
  }
}

}  // namespace content
