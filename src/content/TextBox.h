#pragma once

#include <array>
#include <cstddef>

namespace content {

// A box of the interface that shows authored text, in reference-screen pixels, with the size
// of its letters.
struct TextBox {
  float width = 0;
  float height = 0;
  float fontSize = 36;

  // About how many letters of Persian fit: a cautious estimate (wide letters, the drawing's
  // margins and line spacing), for bounds where no font is at hand.
  std::size_t LettersThatFit() const;
  // The same box drawn `scale` times larger, letters and all.
  TextBox Scaled(float scale) const { return {width * scale, height * scale, fontSize * scale}; }
};

// The player's text sizes: how much larger than authored the boxes that show text are drawn.
inline constexpr std::array<float, 3> kTextScales{1.0f, 1.12f, 1.25f};

// The dialogue box's line, as the town builds it and the checker measures its lines.
inline constexpr TextBox kDialogueLineBox{900, 240, 36};

// The purchase panel's description of a quest, beside its icon: room for four lines.
inline constexpr TextBox kQuestInfoBox{620, 240, 36};

// A note's text on the note panel (the journal's page is larger).
inline constexpr TextBox kNoteTextBox{900, 420, 36};

// A line past this many times what its box holds is not a line but a mistake.
inline constexpr std::size_t kAbsurdTextFactor = 10;

}  // namespace content
