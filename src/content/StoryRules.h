#pragma once

#include <string>

#include "content/ContentLoader.h"

namespace content {

// Reports findings about one quest of the list. Each finding points at the quest's field
// when it is written, otherwise at the quest, so the line number still leads the author there.
class StoryRules {
 public:
  StoryRules(const LoadedContent& loaded, Diagnostics& out);

  const Content& content() const { return c_; }
  std::size_t size() const { return c_.quests.size(); }
  bool Has(std::size_t index) const { return index < c_.quests.size(); }
  const New_QuestData& operator[](std::size_t index) const { return c_.quests[index]; }

  // When `ok` is false: "/index/field: expected <expected>, found <found> (<why>)".
  void Expect(bool ok, std::size_t index, std::string_view field, std::string_view expected,
              std::string_view found, std::string_view why,
              Diagnostic::Severity severity = Diagnostic::Severity::Error);
  // The same for a flag: expected `wanted`, found its opposite.
  void ExpectFlag(bool value, bool wanted, std::size_t index, std::string_view field,
                  std::string_view why);
  // A finding about another file at `pointer`.
  void Report(const std::string& file, const std::string& pointer, std::string message,
              Diagnostic::Severity severity = Diagnostic::Severity::Error);

 private:
  std::string PointerOf(std::size_t index, std::string_view field) const;

  const LoadedContent& loaded_;
  const Content& c_;
  Diagnostics& out_;
};

// Whether a quest opens one of the side scenes (the home's yard or interior, the haunted
// house's yard or interior).
bool VisitsSideScene(const New_QuestData& q);
// Whether a dialogue list is authored with at least one line.
bool HasLines(const New_QuestData::OptionalDialogues& list);
std::string_view ButtonName(QuestType type);
// The haunted house's interior advances one quest per waypoint.
std::size_t InteriorWaypoints(const Content& c);
// Whether the list holds every index the code acts at, the interior's quests included.
bool ReachesTheEnding(const Content& c);
inline constexpr std::size_t kLastFixedIndex = 42;

}  // namespace content
