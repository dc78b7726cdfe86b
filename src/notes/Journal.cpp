/*
 * Collects the texts of the notes read so far and pages through them. OpenJournal either opens the
 * panel at the first page or shows a timed notice; the page buttons move currentPage and redraw.
 * RefreshPage indexes viewedNotes unchecked, so callers must ensure that the page exists.
 */
#include "notes/Journal.h"

#include <algorithm>

#include "notes/NotesManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/PersianDigits.h"
#include "platform/RtlText.h"

void Journal::Start() {
  if (journalPanel) journalPanel->SetActive(false);
  if (emptyNotice) emptyNotice->SetActive(false);
}

void Journal::OpenJournal() {
  viewedNotes.clear();
  if (const NotesManager* notes = NotesManager::Instance) {
    // Keeps the range below inside the list: a negative index reads as 0, and 12 with 10 texts
    // reads as 10.
    const auto read = std::clamp<size_t>(static_cast<size_t>(std::max(0, notes->currentNoteIndex)),
                                         0, notes->noteTexts.size());
    viewedNotes.assign(notes->noteTexts.begin(), notes->noteTexts.begin() + read);
  }
  if (viewedNotes.empty()) {
    // Otherwise the earlier notice's timer would hide the new one too soon.
    notice_.Stop();
    notice_ = StartSequence(ShowEmptyNotice());
    return;
  }
  currentPage = 0;
  if (journalPanel) journalPanel->SetActive(true);
  RefreshPage();
}

engine::Sequence Journal::ShowEmptyNotice() {
  if (!emptyNotice) co_return;
  emptyNotice->SetActive(true);
  // Unscaled time lets the notice end even while game time stands still.
  co_await engine::WaitUnscaled(kEmptyNoticeSeconds);
  if (emptyNotice) emptyNotice->SetActive(false);
}

void Journal::RefreshPage() {
  const size_t allNotes = NotesManager::Instance ? NotesManager::Instance->noteTexts.size() : 0;
  if (journalText) journalText->SetText(viewedNotes[currentPage]);
  if (pageNumberText)
    pageNumberText->SetText(engine::PersianNumber(static_cast<int64_t>(currentPage) + 1) + " از " +
                            engine::PersianNumber(static_cast<int64_t>(allNotes)));
  if (prevButton) prevButton->interactable = currentPage > 0;
  if (nextButton) nextButton->interactable = currentPage < LastPage();
}

void Journal::OnNextPage() {
  // With nothing read, LastPage() is -1, so this returns before RefreshPage could index an empty
  // list.
  if (currentPage >= LastPage()) return;
  ++currentPage;
  RefreshPage();
}

void Journal::OnPrevPage() {
  if (currentPage <= 0) return;
  --currentPage;
  RefreshPage();
}

void Journal::CloseJournal() {
  if (journalPanel) journalPanel->SetActive(false);
}
