#include "content/Checks.h"
#include "content/EnumNames.h"

namespace content {
namespace {

// Every figure's second set of faces holds the lantern; only the night's lantern carriers
// may show it, and they show nothing else, or the lantern comes and goes between lines.
bool CarriesTheLantern(Character character) {
  return character == Character::Rahim_Fanoos || character == Character::Rajab_Fanoos;
}

bool LanternLit(FaceState face) {
  return face >= FaceState::rajab_Idle;
}

std::string Name(Character character) {
  return std::string(EnumNames<Character>::names[static_cast<std::size_t>(character)]);
}

std::string Expected(const DialogueDetails& line) {
  const std::string face =
      "\"" + std::string(EnumNames<FaceState>::names[static_cast<std::size_t>(line.faceState)]) +
      "\"";
  if (CarriesTheLantern(line.character))
    return "expected a face of " + Name(line.character) +
           " with the lantern (rajab_Idle, rajab_Asabani, rajab_Narahat, rajab_Khoshhal, "
           "rajab_Tajob), found " +
           face + " (the portrait without it)";
  return "expected a face of " + Name(line.character) +
         " (Idle, Asabani, Narahat, Khoshhal, Tajob, Tars), found " + face +
         " (a lantern-lit face, for Rahim_Fanoos and Rajab_Fanoos)";
}

}  // namespace

void CheckFaces(const LoadedContent& loaded, Diagnostics& out) {
  for (const auto& [id, dialogue] : loaded.content->dialogues) {
    const auto file = loaded.dialogueFiles.find(id);
    if (file == loaded.dialogueFiles.end()) continue;
    for (std::size_t i = 0; i < dialogue.dialogueDetails.size(); ++i) {
      const DialogueDetails& line = dialogue.dialogueDetails[i];
      // A line that brings characters in shows no portrait.
      if (line.isHavingBetweenCharacters ||
          CarriesTheLantern(line.character) == LanternLit(line.faceState))
        continue;
      const std::string at = ChildPointer(ChildPointer("/", id), i);
      Diagnostic finding = loaded.At(file->second, ChildPointer(at, "faceState"), Expected(line));
      // An unwritten face is Idle: point at the line.
      if (finding.line == 0) finding = loaded.At(file->second, at, finding.message);
      out.push_back(std::move(finding));
    }
  }
}

}  // namespace content
