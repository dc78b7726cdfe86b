/*
 * Words and places the findings about single quests, and answers a few questions about the story
 * content. Expect and ExpectFlag go through PointerOf to find the spot in the quest file, and the
 * finding is appended to the shared Diagnostics. The free functions read the content without
 * changing it.
 */
#include "content/StoryRules.h"

#include "content/Checks.h"
#include "content/EnumNames.h"

namespace content {

// Only references are kept: loaded, its content and out must outlive this object, and
// loaded.content must be set.
StoryRules::StoryRules(const LoadedContent& loaded, Diagnostics& out)
    : loaded_(loaded), c_(*loaded.content), out_(out) {}

// For quest 3 this gives "/3/field" when that field resolves in the quest file, otherwise "/3".
std::string StoryRules::PointerOf(std::size_t index, std::string_view field) const {
  const std::string quest = ChildPointer("/", index);
  const std::string file = files::Quests(c_.dir);
  for (const JsonDocument& doc : loaded_.documents) {
    if (doc.file == file && Resolve(doc.root, ChildPointer(quest, field)))
      return ChildPointer(quest, field);
  }
  return quest;
}

void StoryRules::Expect(bool ok, std::size_t index, std::string_view field,
                        std::string_view expected, std::string_view found, std::string_view why,
                        Diagnostic::Severity severity) {
  if (ok) return;
  const std::string pointer = PointerOf(index, field);
  // Pointing at the quest itself, the message names the field the author must write.
  const std::string as = pointer == ChildPointer("/", index) ? " as " + std::string(field) : "";
  std::string message = "expected " + std::string(expected) + as + ", found " + std::string(found) +
                        " (" + std::string(why) + ")";
  out_.push_back(loaded_.At(files::Quests(c_.dir), pointer, std::move(message), severity));
}

void StoryRules::ExpectFlag(bool value, bool wanted, std::size_t index, std::string_view field,
                            std::string_view why) {
  // With wanted true, value false and the field not written, the message begins "expected true as
  // <field>, found false".
  Expect(value == wanted, index, field, wanted ? "true" : "false", value ? "true" : "false", why);
}

void StoryRules::Report(const std::string& file, const std::string& pointer, std::string message,
                        Diagnostic::Severity severity) {
  out_.push_back(loaded_.At(file, pointer, std::move(message), severity));
}

bool VisitsSideScene(const New_QuestData& q) {
  return q.isAtHome_Yard || q.isAtHome_Inner || q.isAtHome_AAL || q.isEndPart || q.isEndPart_Inner;
}

bool HasLines(const New_QuestData::OptionalDialogues& list) {
  // An absent list, an empty one and one whose dialogues have no details all count as having no
  // lines.
  if (!list) return false;
  for (const Vorra_DialogueData* dialogue : *list)
    if (!dialogue->dialogueDetails.empty()) return true;
  return false;
}

std::size_t InteriorWaypoints(const Content& c) {
  const SceneLayout* scene = c.Scene(kAalInteriorScene);
  const SceneObject* manager = scene ? scene->Find(kAalInteriorObject) : nullptr;
  const std::vector<engine::Vector3>* points = manager ? manager->Points(kAalWaypoints) : nullptr;
  return points ? points->size() : 0;
}

bool ReachesTheEnding(const Content& c) {
  // With 5 waypoints the list needs 42 + 1 + 5 = 48 quests. A missing scene, object or point list
  // counts as 0 waypoints, which leaves 43.
  return c.quests.size() >= kLastFixedIndex + 1 + InteriorWaypoints(c);
}

std::string_view ButtonName(QuestType type) {
  const auto& names = EnumNames<QuestType>::names;
  const auto value = static_cast<std::size_t>(type);
  // A value outside the table gets the fallback text; a negative one would turn into a huge index
  // and end up there too.
  return value < names.size() ? names[value] : "an unknown button";
}

}  // namespace content
