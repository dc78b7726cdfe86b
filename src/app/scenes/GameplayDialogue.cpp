/*
 * Builds the town's dialogue interface. BuildTownDialogue creates the Vorra_DialogueManager and
 * gives it its first lines, then BuildDialogueBox makes the widgets and stores their addresses in
 * the manager's fields. The layout's trigger objects are handled apart, each getting a
 * New_DialogueTrigger that a second manager lists. The lines come from the scene layout through
 * Dialogues. BuildTownHud has to run first, because the HUD and its animator are used here.
 */
#include "app/scenes/GameAudio.h"
#include "app/scenes/GameplayTown.h"
#include "app/scenes/Widgets.h"
#include "content/EnumNames.h"
#include "content/TextBox.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "dialogue/Vorra_DialogueTriggerManager.h"
#include "flow/TextZoom.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Image.h"
#include "platform/Portrait.h"
#include "platform/RectTransform.h"
#include "platform/RtlText.h"
#include "platform/World.h"
#include "quests/New_DialogueTrigger.h"

namespace {

constexpr engine::Color kGold{0.91f, 0.76f, 0.35f, 1};

// A missing object and a missing key both give an empty list, so callers need no check of their
// own but cannot tell the two cases apart.
DialogueList Dialogues(const SceneParts& parts, std::string_view object, std::string_view key) {
  const content::SceneObject* o = parts.Find(object);
  if (!o) return {};
  const auto it = o->dialogues.find(key);
  return it == o->dialogues.end() ? DialogueList{} : it->second;
}

// The widget is just a marker for a position. The result of GetComponent is dereferenced at once,
// so this relies on parts.Widget giving its object a RectTransform.
engine::RectTransform& PortraitPlace(const SceneParts& parts, std::string_view name,
                                     engine::Vector2 at, engine::Transform* parent) {
  engine::GameObject& place = parts.Widget(name, {10, 10}, at, parent);
  return *place.GetComponent<engine::RectTransform>();
}

// The speaker's name on the box's top edge, beside the figure, in front of the backdrop. The
// names are the layout's labels "speaker_<Character>".
void BuildNamePlate(const SceneParts& parts, Vorra_DialogueManager& manager,
                    engine::Transform* box) {
  // The backdrop's top edge is at -40 + 150 = 110. A centre at 118 and a height of 84 put the
  // plate between 76 and 160, across that edge; move both together.
  engine::GameObject& plate =
      Panel(parts, "namePlate", {360, 84}, {-330, 118}, engine::Color::White(), box);
  plate.GetComponent<engine::Image>()->sprite = "ui/name_plate";
  plate.SetActive(false);
  manager.namePlate = plate.GetComponent<engine::RectTransform>();
  engine::RtlText& name = parts.Widget("speakerName", {300, 70}, {0, 0}, &plate.transform())
                              .AddComponent<engine::RtlText>();
  name.alignment = engine::TextAlignment::Center;
  name.fontSize = 40;
  name.color = kGold;
  manager.speakerName = &name;
  // The position in names is cast straight to Character, so the names must stand in the order of
  // the enumerators' values, counted from 0.
  const auto& names = content::EnumNames<Character>::names;
  for (size_t i = 0; i < names.size(); ++i)
    manager.speakerNames[static_cast<Character>(i)] =
        parts.Label("speaker_" + std::string(names[i]));
}

// The box at the bottom of the screen: backdrop, text, and the portrait beside it.
void BuildDialogueBox(const SceneParts& parts, Vorra_DialogueManager& manager, GameplayTown& town) {
  // Made without a parent, so it is not part of the HUD. Centred at (960, 210) with a height of
  // 420, it covers the full width of the screen from y 0 to 420.
  engine::GameObject& box = parts.Widget("dialogueBox", {1920, 420}, {960, 210});
  manager.animator = &box.AddComponent<engine::Animator>();
  manager.animator->SetBool("isClose", true);  // the box starts closed
  engine::Transform* root = &box.transform();
  // Positions from here on are offsets from the box's centre. The figure stands behind the
  // text, its feet at its pivot; lines move its parent to their side's place, high enough
  // that the lowest-standing speaker's feet stay on the screen.
  manager.leftPos = &PortraitPlace(parts, "leftPos", {-600, 256}, root);
  manager.rightPos = &PortraitPlace(parts, "rightPos", {600, 256}, root);
  // Starts at the same point as leftPos, so the figure stands on the left until something moves
  // the holder.
  engine::GameObject& holder = parts.Widget("characterHolder", {10, 10}, {-600, 256}, root);
  manager.characterHolder = &holder;
  // The scale of 0.2 brings 2500 by 3500 down to 500 by 700. The feet are at 256 - 450 = -194 from
  // the box's centre, which is 210 - 194 = 16 above the bottom of the screen.
  engine::GameObject& figure =
      parts.Widget("portrait", {2500, 3500}, {0, -450}, &holder.transform());
  figure.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0};
  figure.transform().SetLocalScale({0.2f, 0.2f, 1});
  manager.skeletonGraphic = &figure.AddComponent<engine::Portrait>();
  // Made after the figure because the interface is drawn in creation order: the backdrop has to
  // cover the figure's lower part, and the text has to come after the backdrop.
  manager.bg_dialogue =
      Panel(parts, "bg_dialogue", {1500, 300}, {0, -40}, engine::Color::White(), root)
          .GetComponent<engine::Image>();
  manager.bg_dialogue->sprite = "ui/dialogue_box";
  manager.dialoguePlace =
      &parts
           .Widget("dialoguePlace",
                   {content::kDialogueLineBox.width, content::kDialogueLineBox.height}, {0, -40},
                   root)
           .AddComponent<engine::RtlText>();
  manager.dialoguePlace->fontSize = content::kDialogueLineBox.fontSize;
  manager.dialogue_AudioSource = &box.AddComponent<engine::AudioSource>();
  manager.dialogue_AudioSource->outputAudioMixerGroup = &VoiceGroup(parts.scene().world().mixer());
  // Must come before the zoom's parts are listed below, since that list dereferences
  // manager.namePlate, which is set in this call.
  BuildNamePlate(parts, manager, root);
  engine::Button& history = LabelledButton(parts, "historyButton", {210, 70}, {610, -130}, root);
  town.historyButton = &history;
  // Larger text grows the box upward from its foot, so it stays on the screen.
  TextZoom& zoom = box.AddComponent<TextZoom>();
  // The backdrop's foot: its centre at -40 less half its height of 300. A change to its size or
  // place has to be carried over here.
  zoom.origin = {0, -190};
  zoom.parts = {&manager.bg_dialogue->gameObject(), &manager.dialoguePlace->gameObject(),
                &manager.namePlate->gameObject(), &history.gameObject()};
}

void BuildDialogueTriggers(const SceneParts& parts) {
  Vorra_DialogueTriggerManager& manager = parts.scene()
                                              .CreateObject("dialogueTriggerManager")
                                              .AddComponent<Vorra_DialogueTriggerManager>();
  const content::SceneLayout* layout = parts.content().Scene("gameplay");
  if (!layout) return;
  // Triggers enter the manager's list in layout order. Without a "gameplay" layout the manager
  // still exists, with nothing added to its list.
  for (const content::SceneObject& o : layout->objects) {
    if (o.tag != "DialogueTrigger") continue;
    engine::GameObject& go = parts.Object(o.name);
    New_DialogueTrigger& trigger = go.AddComponent<New_DialogueTrigger>();
    trigger.triggerDialogues = Dialogues(parts, o.name, "triggerDialogues");
    // The target is optional. Where the layout gives one, it becomes a separate object without a
    // parent, so its position does not depend on the trigger's.
    if (const auto it = o.vectors.find("targetPoint"); it != o.vectors.end()) {
      engine::GameObject& point = parts.scene().CreateObject(o.name + "_target");
      point.transform().SetPosition(it->second);
      trigger.targetPoint = &point.transform();
    }
    manager.dialogueTriggers.push_back(&trigger);
  }
}

}  // namespace

void BuildTownDialogue(const SceneParts& parts, GameplayTown& town) {
  Vorra_DialogueManager& manager =
      parts.scene().CreateObject("dialogueManager").AddComponent<Vorra_DialogueManager>();
  manager.animator_UI = town.hud->GetComponent<engine::Animator>();
  manager.firstDialogue = Dialogues(parts, "dialogueManager", "firstDialogue");
  BuildDialogueBox(parts, manager, town);
  BuildDialogueTriggers(parts);
}
