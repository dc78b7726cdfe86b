#include "content/ContentCheck.h"

#include "content/Checks.h"
#include "content/StoryRules.h"

namespace content {

Diagnostics CheckContent(const LoadedContent& loaded, const CheckTools& tools) {
  Diagnostics all = loaded.diagnostics;
  // Story checks read the records, which are incomplete after a loader error.
  if (!loaded.ok()) return all;
  CheckQuests(loaded, all);
  // A list too short for the story is reported once; its fixed indices would only add noise.
  if (ReachesTheEnding(*loaded.content)) {
    CheckOpeningQuests(loaded, all);
    CheckMidStory(loaded, all);
    CheckEnding(loaded, all);
  }
  CheckTuning(loaded, all);
  CheckSceneObjects(loaded, all);
  CheckNotes(loaded, all);
  CheckFaces(loaded, all);
  CheckResources(loaded, all);
  CheckTexts(loaded, tools, all);
  CheckPictures(loaded, tools.pictureProblem, all);
  return all;
}

}  // namespace content

int RunContentCheck(const std::filesystem::path& dir, std::ostream& out,
                    const content::CheckTools& tools) {
  content::LoadedContent loaded = content::LoadContent(dir);
  content::Diagnostics findings = content::CheckContent(loaded, tools);
  int errors = 0, warnings = 0;
  for (const content::Diagnostic& d : findings) {
    out << d.ToString() << "\n";
    (d.severity == content::Diagnostic::Severity::Error ? errors : warnings) += 1;
  }
  const content::Content& c = *loaded.content;
  out << "content check: " << (errors == 0 ? "ok" : "failed") << ", " << errors << " error(s), "
      << warnings << " warning(s); " << c.quests.size() << " quests, " << c.dialogues.size()
      << " dialogues\n";
  return errors == 0 ? 0 : 1;
}
