/*
 * Sets up the notes lying about the town and the journal. BuildTownNotes puts a Note with its id
 * on each layout object tagged for one, hands the texts to the NotesManager, then builds the note
 * panel and the journal. Buttons are wired to methods of the manager or the journal, which also
 * receive pointers to the widgets they work with. The HUD must exist first, because the buttons
 * that open things hang on it.
 */
#include "app/scenes/GameplayTown.h"
#include "app/scenes/Widgets.h"
#include "content/TextBox.h"
#include "flow/TextZoom.h"
#include "notes/Journal.h"
#include "notes/Note.h"
#include "notes/NotesManager.h"
#include "platform/Image.h"
#include "platform/RtlText.h"

namespace {

constexpr engine::Color kInk{0.2f, 0.14f, 0.08f, 1};

// Sets the colour alone; size and alignment stay at the component's defaults unless the caller
// changes them.
engine::RtlText& InkText(const SceneParts& parts, std::string_view name, engine::Vector2 size,
                         engine::Vector2 at, engine::Transform* parent) {
  engine::RtlText& text = parts.Widget(name, size, at, parent).AddComponent<engine::RtlText>();
  text.color = kInk;
  return text;
}

void BuildNotePanel(const SceneParts& parts, NotesManager& notes, engine::Transform* hud) {
  engine::Button& interact = LabelledButton(parts, "interactButton", {300, 120}, {1300, 260}, hud);
  OnClick(interact, notes, &NotesManager::OnInteractButtonClicked);
  notes.interactButton = &interact.gameObject();
  engine::GameObject& panel = ReadingPanel(parts, "notePanel", {1100, 700}, {960, 540}, "ui/paper");
  engine::Transform* root = &panel.transform();
  // Width, height and font size come from one shared record, so a change there alters the box and
  // its lettering together.
  const content::TextBox& box = content::kNoteTextBox;
  notes.noteTextUI = &InkText(parts, "noteTextUI", {box.width, box.height}, {0, 60}, root);
  notes.noteTextUI->fontSize = box.fontSize;
  OnClick(LabelledButton(parts, "closeNotePanel", {320, 110}, {0, -250}, root), notes,
          &NotesManager::OnCloseNotePanel);
  notes.notePanel = &panel;
}

void BuildJournal(const SceneParts& parts, engine::Transform* hud) {
  // The journal lives on an object of its own, not on its panel, so hiding the panel does not make
  // the component's object inactive.
  Journal& journal = parts.scene().CreateObject("journal").AddComponent<Journal>();
  OnClick(LabelledButton(parts, "journalButton", {210, 90}, {630, 1015}, hud), journal,
          &Journal::OpenJournal);
  engine::GameObject& panel =
      ReadingPanel(parts, "journalPanel", {1200, 800}, {960, 540}, "ui/paper");
  engine::Transform* root = &panel.transform();
  journal.journalText = &InkText(parts, "journalText", {1000, 480}, {0, 80}, root);
  engine::RtlText& page = InkText(parts, "pageNumberText", {300, 80}, {0, -230}, root);
  page.alignment = engine::TextAlignment::Center;
  journal.pageNumberText = &page;
  // Next is on the left and previous on the right, because the pages read from right to left.
  journal.nextButton = &LabelledButton(parts, "nextButton", {240, 100}, {-380, -320}, root);
  OnClick(*journal.nextButton, journal, &Journal::OnNextPage);
  journal.prevButton = &LabelledButton(parts, "prevButton", {240, 100}, {380, -320}, root);
  OnClick(*journal.prevButton, journal, &Journal::OnPrevPage);
  OnClick(LabelledButton(parts, "closeJournal", {240, 100}, {0, -320}, root), journal,
          &Journal::CloseJournal);
  journal.journalPanel = &panel;
  // Under the journal button, in the hints' look, clear of the hints' own place.
  engine::GameObject& notice =
      Panel(parts, "journalEmpty", {1100, 84}, {760, 830}, engine::Color::White(), hud);
  notice.GetComponent<engine::Image>()->sprite = "ui/hint";
  engine::RtlText& line =
      InkText(parts, "journalEmptyText", {1060, 84}, {0, 0}, &notice.transform());
  line.SetText(parts.Label("journalEmpty"));
  line.fontSize = 32;
  line.alignment = engine::TextAlignment::Center;
  TextZoom& zoom = notice.AddComponent<TextZoom>();
  // The notice's own centre, so it grows both up and down. At normal size it spans 788 to 872,
  // leaving 16 units below the hints, whose lower edge is at 930 - 42 = 888.
  zoom.origin = {760, 830};
  zoom.parts = {&notice};
  journal.emptyNotice = &notice;
}

}  // namespace

void BuildTownNotes(const SceneParts& parts, GameplayTown& town) {
  const content::SceneLayout* layout = parts.content().Scene("gameplay");
  // Without a layout no notes are placed, but the panels and buttons below are still built. A note
  // object with no "noteID" gets 0, so several such objects would share that id.
  if (layout)
    for (const content::SceneObject& o : layout->objects)
      if (o.tag == "Note")
        parts.Object(o.name).AddComponent<Note>().noteID =
            static_cast<int32_t>(o.Number("noteID", 0));
  NotesManager& notes = parts.scene().CreateObject("notesManager").AddComponent<NotesManager>();
  notes.noteTexts = parts.content().notes.noteTexts;
  engine::Transform* hud = &town.hud->transform();
  BuildNotePanel(parts, notes, hud);
  BuildJournal(parts, hud);
}
