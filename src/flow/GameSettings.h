#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/TextBox.h"
#include "platform/AudioClip.h"
#include "platform/Event.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Store.h"

// How dialogue lines are voiced: murmured syllables in the speaker's range, the text read
// aloud, or not at all (the silent voice still times the line).
enum class VoiceMode { Syllables = 0, Reading = 1, Silent = 2 };

// The player's settings as the store keeps them, next to the two volumes. A stored value that
// is not one the game could have written (another type, not a number, out of range) reads as
// absent, so a damaged or hand-edited row never reaches the mixer or the layout.
class GameSettings {
 public:
  static constexpr const char* kVoiceVolumeKey = "VoiceVolume";
  static constexpr const char* kTextSizeKey = "TextSize";
  static constexpr const char* kVoiceModeKey = "VoiceMode";
  static constexpr const char* kAutoAdvanceKey = "AutoAdvance";
  static constexpr int kTextSizes = static_cast<int>(content::kTextScales.size());
  // Spoken clips sit beside the murmured ones under this folder: voice/q01_1 -> voice_read/q01_1.
  static constexpr std::string_view kReadVoiceFolder = "voice_read/";

  // Drops each odd choice from the store, once, at launch, naming it in the log.
  static void CheckStored(engine::Store& store, engine::Log& log);
  // A linear volume in 0..1; 1 when absent or odd.
  static float ReadVolume(const engine::Store& store, std::string_view key);
  // 0, 1 or 2 (small, medium, large); 0 when absent or odd.
  static int TextSize(const engine::Store& store);
  static VoiceMode Voice(const engine::Store& store);
  static bool AutoAdvance(const engine::Store& store);
  // How much larger than the authored layout the dialogue box and panels are drawn.
  static float TextScale(int size);
  // The clip a line's voice plays in this mode: for reading, the spoken clip of the same name.
  static std::string VoiceClip(const std::string& clip, VoiceMode mode);
  // That clip, or the line's own when the spoken one is missing; null for a line without voice.
  static engine::AudioClipPtr LoadVoice(engine::Resources& resources, const std::string& clip,
                                        VoiceMode mode);

  // The keys a new game keeps: the player's settings, not the story's progress.
  static std::vector<std::string_view> Keys();

  // Raised when the player picks another text size; the panels on screen follow.
  static engine::Event<int> OnTextSizeChanged;
};
