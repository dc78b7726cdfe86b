#include "content/Checks.h"
#include "content/TextBox.h"

namespace content {
namespace {

std::size_t Letters(const std::string& utf8) {
  std::size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace

void CheckTexts(const LoadedContent& loaded, const CheckTools& tools, Diagnostics& out) {
  const std::size_t absurd = kAbsurdTextFactor * kDialogueLineBox.LettersThatFit();
  for (const auto& [id, dialogue] : loaded.content->dialogues) {
    const auto file = loaded.dialogueFiles.find(id);
    if (file == loaded.dialogueFiles.end()) continue;
    for (std::size_t i = 0; i < dialogue.dialogueDetails.size(); ++i) {
      const std::string& text = dialogue.dialogueDetails[i].dialogueText;
      const std::string ptr = ChildPointer(ChildPointer(ChildPointer("/", id), i), "dialogueText");
      const std::string found = ", found " + std::to_string(Letters(text)) + " letters";
      if (Letters(text) > absurd)
        out.push_back(loaded.At(file->second, ptr,
                                "expected a line the dialogue box can show (at most " +
                                    std::to_string(absurd) + " letters)" + found));
      else if (tools.textFits && !tools.textFits(text, kDialogueLineBox))
        out.push_back(loaded.At(
            file->second, ptr,
            "expected a line that shows whole in the dialogue box" + found + " (the rest is cut)",
            Diagnostic::Severity::Warning));
    }
  }
  if (!tools.textFits) return;
  const auto& quests = loaded.content->quests;
  for (std::size_t i = 0; i < quests.size(); ++i) {
    const std::string& text = quests[i].questInfoPanel;
    if (!text.empty() && !tools.textFits(text, kQuestInfoBox))
      out.push_back(loaded.At(files::Quests(loaded.content->dir),
                              ChildPointer(ChildPointer("/", i), "questInfoPanel"),
                              "expected a text that shows whole in the purchase panel, found " +
                                  std::to_string(Letters(text)) + " letters (the rest is cut)",
                              Diagnostic::Severity::Warning));
  }
}

}  // namespace content
