/*
 * Checks that authored dialogue lines, quest descriptions and notes fit the boxes that show them.
 * The dialogue pass first applies a length limit that needs no font, then measures at each text
 * size; the other two passes only measure. Measuring depends on tools.textFits, which may be
 * unset, so it is tested before SizesCut is called.
 */
#include "content/Checks.h"
#include "content/TextBox.h"

namespace content {
namespace {

// Counts the bytes that do not continue a UTF-8 sequence (10xxxxxx), which gives code points: four
// Persian letters take eight bytes and count as 4. A combining mark counts as one more.
std::size_t Letters(const std::string& utf8) {
  std::size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The player may choose any text size, and letters do not grow exactly with the box (a size
// is a whole pixel), so a text that fits at one size may be cut at another. Names the sizes
// it is cut at (1 is the smallest), or nothing when it shows whole at every size.
std::string SizesCut(const CheckTools& tools, std::string_view text, const TextBox& box) {
  // A text that fits only at scale 1.0 gives "2, 3".
  std::string cut;
  for (std::size_t i = 0; i < kTextScales.size(); ++i)
    if (!tools.textFits(text, box.Scaled(kTextScales[i])))
      cut += (cut.empty() ? "" : ", ") + std::to_string(i + 1);
  return cut;
}

std::string CutNote(const std::string& sizes) {
  return " (the rest is cut at text size " + sizes + " of " + std::to_string(kTextScales.size()) +
         ")";
}

}  // namespace

void CheckTexts(const LoadedContent& loaded, const CheckTools& tools, Diagnostics& out) {
  // For the 900 by 240 box at size 36: 868 / 25.2 gives 34 letters a line, 1 + 160.8 / 57.6 gives
  // 3 lines, so 102 letters fit and the limit is 1020.
  const std::size_t absurd = kAbsurdTextFactor * kDialogueLineBox.LettersThatFit();
  for (const auto& [id, dialogue] : loaded.content->dialogues) {
    const auto file = loaded.dialogueFiles.find(id);
    // Without a known file there is nowhere to point a finding, so the dialogue is passed over.
    if (file == loaded.dialogueFiles.end()) continue;
    for (std::size_t i = 0; i < dialogue.dialogueDetails.size(); ++i) {
      const std::string& text = dialogue.dialogueDetails[i].dialogueText;
      const std::string ptr = ChildPointer(ChildPointer(ChildPointer("/", id), i), "dialogueText");
      const std::string found = ", found " + std::to_string(Letters(text)) + " letters";
      if (Letters(text) > absurd) {
        out.push_back(loaded.At(file->second, ptr,
                                "expected a line the dialogue box can show (at most " +
                                    std::to_string(absurd) + " letters)" + found));
        // A line this long is already an error; measuring it would only add a warning about the
        // same text.
        continue;
      }
      if (!tools.textFits) continue;
      if (const std::string cut = SizesCut(tools, text, kDialogueLineBox); !cut.empty())
        out.push_back(
            loaded.At(file->second, ptr,
                      "expected a line that shows whole in the dialogue box" + found + CutNote(cut),
                      Diagnostic::Severity::Warning));
    }
  }
  // Everything below rests on measuring, so without textFits the quest and note texts are not
  // checked.
  if (!tools.textFits) return;
  const auto& quests = loaded.content->quests;
  for (std::size_t i = 0; i < quests.size(); ++i) {
    const std::string& text = quests[i].questInfoPanel;
    if (text.empty()) continue;
    if (const std::string cut = SizesCut(tools, text, kQuestInfoBox); !cut.empty())
      out.push_back(loaded.At(files::Quests(loaded.content->dir),
                              ChildPointer(ChildPointer("/", i), "questInfoPanel"),
                              "expected a text that shows whole in the purchase panel, found " +
                                  std::to_string(Letters(text)) + " letters" + CutNote(cut),
                              Diagnostic::Severity::Warning));
  }
  const auto& notes = loaded.content->notes.noteTexts;
  for (std::size_t i = 0; i < notes.size(); ++i)
    if (const std::string cut = SizesCut(tools, notes[i], kNoteTextBox); !cut.empty())
      out.push_back(loaded.At((loaded.content->dir / "notes.json").string(),
                              ChildPointer("/noteTexts", i),
                              "expected a note that shows whole on the note's page, found " +
                                  std::to_string(Letters(notes[i])) + " letters" + CutNote(cut),
                              Diagnostic::Severity::Warning));
}

}  // namespace content
