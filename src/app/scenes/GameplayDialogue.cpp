#include "app/scenes/GameplayTown.h"
#include "app/scenes/Widgets.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "dialogue/Vorra_DialogueTriggerManager.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Image.h"
#include "platform/Portrait.h"
#include "platform/RectTransform.h"
#include "platform/RtlText.h"
#include "quests/New_DialogueTrigger.h"

namespace {

DialogueList Dialogues(const SceneParts& parts, std::string_view object, std::string_view key) {
  const content::SceneObject* o = parts.Find(object);
  if (!o) return {};
  const auto it = o->dialogues.find(key);
  return it == o->dialogues.end() ? DialogueList{} : it->second;
}

engine::RectTransform& PortraitPlace(const SceneParts& parts, std::string_view name,
                                     engine::Vector2 at, engine::Transform* parent) {
  engine::GameObject& place = parts.Widget(name, {10, 10}, at, parent);
  return *place.GetComponent<engine::RectTransform>();
}

// The box at the bottom of the screen: backdrop, text, and the portrait beside it.
void BuildDialogueBox(const SceneParts& parts, Vorra_DialogueManager& manager) {
  engine::GameObject& box = parts.Widget("dialogueBox", {1920, 420}, {960, 210});
  manager.animator = &box.AddComponent<engine::Animator>();
  engine::Transform* root = &box.transform();
  manager.bg_dialogue =
      Panel(parts, "bg_dialogue", {1500, 300}, {960, 170}, {0.05f, 0.05f, 0.08f, 0.85f}, root)
          .GetComponent<engine::Image>();
  manager.dialoguePlace =
      &parts.Widget("dialoguePlace", {1300, 240}, {960, 170}, root).AddComponent<engine::RtlText>();
  engine::GameObject& holder = parts.Widget("characterHolder", {600, 800}, {960, 400}, root);
  manager.characterHolder = &holder;
  // Lines move the portrait's parent to their side, so the figure sits on a child of its own.
  engine::GameObject& figure =
      parts.Widget("portrait", {600, 800}, {960, 400}, &holder.transform());
  manager.skeletonGraphic = &figure.AddComponent<engine::Portrait>();
  manager.leftPos = &PortraitPlace(parts, "leftPos", {360, 420}, root);
  manager.rightPos = &PortraitPlace(parts, "rightPos", {1560, 420}, root);
  manager.dialogue_AudioSource = &box.AddComponent<engine::AudioSource>();
}

void BuildDialogueTriggers(const SceneParts& parts) {
  Vorra_DialogueTriggerManager& manager = parts.scene()
                                              .CreateObject("dialogueTriggerManager")
                                              .AddComponent<Vorra_DialogueTriggerManager>();
  const content::SceneLayout* layout = parts.content().Scene("gameplay");
  if (!layout) return;
  for (const content::SceneObject& o : layout->objects) {
    if (o.tag != "DialogueTrigger") continue;
    engine::GameObject& go = parts.Object(o.name);
    New_DialogueTrigger& trigger = go.AddComponent<New_DialogueTrigger>();
    trigger.triggerDialogues = Dialogues(parts, o.name, "triggerDialogues");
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
  BuildDialogueBox(parts, manager);
  BuildDialogueTriggers(parts);
}
