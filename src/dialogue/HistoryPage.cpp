/*
 * Shows a window of kRows lines onto DialogueHistory while game time and voices are held. Open and
 * Close bracket that hold, and the wheel and drags both end in ScrollBy, which limits offset_ and
 * redraws through Show. LineAt turns a row into a history index for both drawing and playback, so
 * a row plays the line it shows.
 */
#include "dialogue/HistoryPage.h"

#include <algorithm>
#include <cmath>

#include "dialogue/DialogueHistory.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "flow/GameSettings.h"
#include "platform/AudioSource.h"
#include "platform/RectTransform.h"
#include "platform/RtlText.h"
#include "platform/World.h"

namespace {

int LineCount() {
  return DialogueHistory::Instance ? static_cast<int>(DialogueHistory::Instance->lines().size())
                                   : 0;
}

}  // namespace

// The guard matters: a second pass would store the already stopped time scale in resumeScale_ and
// take another voice hold that Close releases only once.
void HistoryPage::Open() {
  if (open_) return;
  open_ = true;
  resumeScale_ = world().timeScale();
  world().SetTimeScale(0);
  if (Vorra_DialogueManager::Instance) Vorra_DialogueManager::Instance->HoldVoices();
  offset_ = 0;
  dragging_ = false;
  if (page) page->SetActive(true);
  Show();
}

void HistoryPage::Close() {
  if (!open_) return;
  open_ = false;
  if (voice) voice->Stop();
  if (page) page->SetActive(false);
  if (Vorra_DialogueManager::Instance) Vorra_DialogueManager::Instance->ReleaseVoices();
  // If the pause panel is still up, time stays stopped.
  world().SetTimeScale(pausePanel && pausePanel->activeSelf() ? 0 : resumeScale_);
}

int HistoryPage::LineAt(int row) const {
  // Row 0 is the newest line in view. With 10 lines and offset 2, row 0 gives index 7 and row 3
  // gives 4; a row past the oldest line goes negative and becomes -1.
  const int index = LineCount() - 1 - offset_ - row;
  return index >= 0 ? index : -1;
}

// A line of this session or the saved quest's, in the voice the player chose; "no voice"
// still answers a press that asks for it, with the murmur.
void HistoryPage::Play(int row) {
  const int index = LineAt(row);
  if (index < 0 || !voice) return;
  // Instance is not null here, since without it LineCount is 0 and LineAt gives -1.
  const HistoryLine& line = DialogueHistory::Instance->lines()[index];
  VoiceMode mode = GameSettings::Voice(world().store());
  if (mode == VoiceMode::Silent) mode = VoiceMode::Syllables;
  voice->clip = GameSettings::LoadVoice(world().resources(), line.clip, mode);
  if (voice->clip) voice->Play();
}

void HistoryPage::ScrollBy(int rowsBack) {
  // With 10 lines and 4 rows the limit is 6, which puts index 0 in the top row; with fewer lines
  // than rows it is 0.
  const int most = std::max(0, LineCount() - kRows);
  offset_ = std::clamp(offset_ + rowsBack, 0, most);
  Show();
}

void HistoryPage::Update() {
  const engine::Input& input = world().input();
  if (const float wheel = input.scrollDelta(); wheel != 0) ScrollBy(wheel > 0 ? 1 : -1);
  FollowDrag();
}

// The rows follow the finger: pulling them down brings older lines in from above.
void HistoryPage::FollowDrag() {
  const engine::Input& input = world().input();
  if (input.GetPointerDown()) {
    dragging_ = list && list->screenRect().Contains(input.pointerPosition());
    dragFrom_ = input.pointerPosition().y;
  }
  if (!input.GetPointer()) dragging_ = false;
  if (!dragging_) return;
  const float rowHeight = list->screenRect().height / kRows;
  const float moved = input.pointerPosition().y - dragFrom_;
  if (std::abs(moved) < rowHeight) return;
  ScrollBy(moved < 0 ? 1 : -1);
  // The start moves by one row, not to the pointer, so the rest of a quick drag carries over. With
  // rows 50 high and a pull of 120 down, two frames scroll a row each and the last 20 waits for
  // more movement.
  dragFrom_ += moved < 0 ? -rowHeight : rowHeight;
}

void HistoryPage::Show() {
  const DialogueHistory* history = DialogueHistory::Instance;
  for (int r = 0; r < kRows; ++r) {
    const int index = LineAt(r);
    if (rows[r].row) rows[r].row->SetActive(index >= 0);
    if (index < 0) continue;
    const HistoryLine& line = history->lines()[index];
    if (rows[r].speaker) rows[r].speaker->SetText(line.speaker);
    if (rows[r].text) rows[r].text->SetText(line.text);
    if (rows[r].play) rows[r].play->SetActive(!line.clip.empty());
  }
  if (emptyNote) emptyNote->SetActive(LineCount() == 0);
}
