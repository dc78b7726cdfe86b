#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace engine {
class Button;
class RtlText;
}  // namespace engine

// Pages through the notes read so far, one text a page, rebuilt from the notes manager at
// every opening; the page number counts against all the notes of the game.
class Journal : public engine::Component {
 public:
  engine::Ref<engine::GameObject> journalPanel;
  engine::Ref<engine::RtlText> pageNumberText;
  engine::Ref<engine::RtlText> journalText;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Button> prevButton;
  // Shown a moment when the journal is opened with nothing read, so the button still answers.
  engine::Ref<engine::GameObject> emptyNotice;
  static constexpr double kEmptyNoticeSeconds = 3;
  std::vector<std::string> viewedNotes;
  int32_t currentPage = 0;

  void OpenJournal();
  void OnNextPage();
  void OnPrevPage();
  void CloseJournal();

 protected:
  void Start() override;

 private:
  void RefreshPage();
  engine::Sequence ShowEmptyNotice();
  int32_t LastPage() const { return static_cast<int32_t>(viewedNotes.size()) - 1; }

  engine::SequenceHandle notice_;
};
