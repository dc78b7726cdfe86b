/*
 * Turns the component entries of a scene's layout into live components, matching types and objects
 * by their names in the text. AttachDesignerComponents makes the objects that carry entries but
 * are missing from the scene, indexes the scene in a Names, then runs the function the Attachers
 * table holds for an entry's type. That function adds the component and copies the entry's
 * numbers, texts and references into its fields. Entries are handled in layout order, so a
 * reference to a component is resolved only if that component is already on its object, while a
 * reference to a bare object does not depend on the order.
 */
#include "app/scenes/DesignerComponents.h"

#include <functional>
#include <map>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/FloatingJoystick.h"
#include "platform/Image.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody.h"
#include "platform/World.h"
#include "scene/ButtonBuyHandler.h"
#include "scene/ButtonClickHandler.h"
#include "scene/ButtonVisibilityController.h"
#include "scene/CharMovement.h"
#include "scene/DestroyOnClick.h"
#include "scene/DialogDestroy.h"
#include "scene/DialogManager.h"
#include "scene/DialogTrigger.h"
#include "scene/DialogueBox.h"
#include "scene/ExitStore.h"
#include "scene/HideObjectsOnClick.h"
#include "scene/InteractionTrigger.h"
#include "scene/LoadButton.h"
#include "scene/ObjectController.h"
#include "scene/PointCar.h"
#include "scene/RandomModelLoaderWithSpecificTexture.h"
#include "scene/ScoreManager.h"
#include "scene/ShowButtonOnProximity.h"
#include "scene/ShowObject.h"
#include "scene/TestAdsBtn.h"
#include "scene/TextChanger.h"
#include "scene/ValueAssigner.h"
#include "scene/WaterMove.h"

namespace {

using content::ComponentEntry;
using content::FieldSet;
using engine::GameObject;
using engine::Ref;

// The scene's objects by name, for the components' references.
class Names {
 public:
  // Takes a snapshot: an object made after this is not found. try_emplace keeps the first object
  // of a repeated name, so of two objects called "door" the one earlier in the scene's list
  // answers the lookups.
  explicit Names(const engine::Scene& scene) {
    for (const auto& go : scene.objects()) byName_.try_emplace(go->name, go.get());
  }
  // Null for a name the scene does not have; the lookups below pass that on as an empty reference
  // instead of stopping the build.
  GameObject* Find(const std::string& name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }
  Ref<GameObject> Object(const FieldSet& f, std::string_view key) const {
    return Find(f.Text(key));
  }
  // Null both when no object has the name and when the object has no T at this moment. The lookup
  // is not repeated later, so a T added afterwards does not fill the reference.
  template <class T>
  Ref<T> Get(const FieldSet& f, std::string_view key) const {
    GameObject* go = Find(f.Text(key));
    return go ? go->GetComponent<T>() : nullptr;
  }
  Ref<engine::Transform> TransformOf(const FieldSet& f, std::string_view key) const {
    GameObject* go = Find(f.Text(key));
    return go ? &go->transform() : nullptr;
  }
  // Keeps one slot per name, in the order of the field, with null for what is not found: three
  // names with the second unknown give {first, null, third}. Positions therefore still match the
  // scene file's list.
  template <class T = GameObject>
  std::vector<Ref<T>> List(const FieldSet& f, std::string_view key) const {
    std::vector<Ref<T>> out;
    for (const std::string& name : f.List(key)) {
      GameObject* go = Find(name);
      // Decided at compile time, because a GameObject is the object itself and not a component to
      // ask GetComponent for.
      if constexpr (std::is_same_v<T, GameObject>)
        out.emplace_back(go);
      else
        out.emplace_back(go ? go->GetComponent<T>() : nullptr);
    }
    return out;
  }

 private:
  // Borrowed pointers: the scene holds the objects, and a Names lives only as long as one
  // AttachDesignerComponents call.
  std::map<std::string, GameObject*, std::less<>> byName_;
};

// Serves separate enums, named by the caller, as long as they have Show, Hide and Destroy. The
// match is exact, and other text falls through to Show: "Hide" gives Hide, but "hide" gives Show.
template <class Action>
Action ActionNamed(const std::string& name) {
  if (name == "Hide") return Action::Hide;
  if (name == "Destroy") return Action::Destroy;
  return Action::Show;
}

// White when the field is absent, so a record without a colour still yields a usable one.
engine::Color ColourOf(const FieldSet& f, std::string_view key) {
  const auto it = f.colours.find(key);
  if (it == f.colours.end()) return engine::Color::White();
  return {it->second[0], it->second[1], it->second[2], it->second[3]};
}

// Shared by DialogManager and DialogTrigger. The lines keep the order of the records, and an entry
// without "dialogDataArray" gives an empty list.
std::vector<DialogData> Messages(GameObject& go, const ComponentEntry& entry) {
  std::vector<DialogData> messages;
  const auto it = entry.records.find("dialogDataArray");
  if (it == entry.records.end()) return messages;
  for (const FieldSet& r : it->second) {
    // A line without a clip name gets a null clip, so the resources are not asked to load an
    // unnamed file.
    const std::string clip = r.Text("audioClip");
    messages.push_back({r.Text("message"),
                        clip.empty() ? nullptr : go.world().resources().LoadAudioClip(clip),
                        r.Text("image")});
  }
  return messages;
}

using Attach = std::function<void(GameObject&, const ComponentEntry&, const Names&)>;

// Declared ahead so that the public function can stand before the long table. The unnamed
// namespace reopened further down is the same one, so this is the function defined there.
const std::map<std::string, Attach, std::less<>>& Attachers();

}  // namespace

// Works in three steps whose order matters: make the missing objects, index the scene, attach.
// Making objects while attaching would leave references to the later ones empty. A scene without a
// layout is left as it is.
void AttachDesignerComponents(const SceneParts& parts) {
  const content::SceneLayout* layout = parts.content().Scene(LayoutName(parts.scene().name()));
  if (!layout) return;
  // This index only tells which objects are missing. It does not learn of those made in the loop
  // below, so it cannot serve for resolving references.
  Names existing(parts.scene());
  for (const content::SceneObject& o : layout->objects)
    if (!o.components.empty() && !existing.Find(o.name)) parts.Object(o.name);
  // Indexed again to include the objects just made. The attaching loop dereferences Find for the
  // owner of the entry and relies on it being here.
  const Names names(parts.scene());
  // An entry whose type has no row in the table is skipped without a message. Order counts for
  // references between listed components: a DialogTrigger finds its DialogManager if the manager's
  // entry comes earlier or the builder had already added it.
  for (const content::SceneObject& o : layout->objects)
    for (const ComponentEntry& entry : o.components)
      if (const auto it = Attachers().find(entry.type); it != Attachers().end())
        it->second(*names.Find(o.name), entry, names);
}

namespace {

// The table is built on the first call and kept for the rest of the run. A key must equal the type
// text in the scene file, and a new designer component needs a row here to be attached. Where a
// row passes the component's own field as the fallback to Number, an absent field keeps the
// component's default.
const std::map<std::string, Attach, std::less<>>& Attachers() {
  static const std::map<std::string, Attach, std::less<>> table = {
      {"ObjectController",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         // An action whose target is not found is still added, with a null target, so the list
         // stays as long as the one in the scene file.
         auto& c = go.AddComponent<ObjectController>();
         if (const auto it = s.records.find("objectActions"); it != s.records.end())
           for (const FieldSet& r : it->second)
             c.objectActions.push_back(
                 {n.Object(r, "targetObject"),
                  ActionNamed<ObjectController::ActionType>(r.Text("actionType"))});
       }},
      {"ValueAssigner",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         auto& c = go.AddComponent<ValueAssigner>();
         // The cast drops any fraction: 2.9 becomes 2.
         c.value = static_cast<int32_t>(s.Number("value", 0));
         c.buyButton = n.Get<engine::Button>(s, "buyButton");
         c.targetObject = n.Object(s, "targetObject");
         c.action = ActionNamed<ValueAssigner::ActionType>(s.Text("action"));
       }},
      {"ScoreManager",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         auto& c = go.AddComponent<ScoreManager>();
         c.textCoin = n.Object(s, "textCoin");
         c.score = static_cast<int32_t>(s.Number("score", 0));
       }},
      {"ExitStore",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         go.AddComponent<ExitStore>().exitButton = n.Get<engine::Button>(s, "exitButton");
       }},
      {"LoadButton",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         go.AddComponent<LoadButton>().loadButton = n.Get<engine::Button>(s, "loadButton");
       }},
      {"ShowButtonOnProximity",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         auto& c = go.AddComponent<ShowButtonOnProximity>();
         c.player = n.TransformOf(s, "player");
         c.buttonBuy = n.Object(s, "buttonBuy");
         c.buys = n.Object(s, "buys");
         c.textItem = n.Object(s, "textItem");
         c.textCoin = n.Object(s, "textCoin");
         c.imageToShow = n.Object(s, "imageToShow");
         c.imageToDestroy = n.Object(s, "imageToDestroy");
         c.proximityDistance = s.Number("proximityDistance", c.proximityDistance);
         // Tested by presence and not by emptiness, so the component's own text stays unless the
         // scene file has the field.
         if (s.texts.contains("itemText")) c.itemText = s.Text("itemText");
         if (s.texts.contains("coinText")) c.coinText = s.Text("coinText");
       }},
      {"ButtonBuyHandler",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         auto& c = go.AddComponent<ButtonBuyHandler>();
         c.ButtonBuy = n.Get<engine::Button>(s, "ButtonBuy");
         c.Buys = n.Object(s, "Buys");
       }},
      {"ButtonClickHandler", [](GameObject& go, const ComponentEntry&,
                                const Names&) { go.AddComponent<ButtonClickHandler>(); }},
      {"ShowObject",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         go.AddComponent<ShowObject>().targetObjects = n.List(s, "targetObjects");
       }},
      {"DestroyOnClick",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         go.AddComponent<DestroyOnClick>().objectToDestroy = n.Object(s, "objectToDestroy");
       }},
      {"DialogDestroy", [](GameObject& go, const ComponentEntry&,
                           const Names&) { go.AddComponent<DialogDestroy>(); }},
      {"HideObjectsOnClick",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         auto& c = go.AddComponent<HideObjectsOnClick>();
         c.exitButton = n.Get<engine::Button>(s, "exitButton");
         c.objectsToHide = n.List(s, "objectsToHide");
       }},
      {"TextChanger",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         auto& c = go.AddComponent<TextChanger>();
         c.textQuest = n.Object(s, "textQuest");
         c.texts = s.List("texts");
         // Flags are written as numbers: 0 or an absent field is false, and other values are true.
         c.useCollision = s.Number("useCollision", 0) != 0;
         c.currentIndex = static_cast<int32_t>(s.Number("currentIndex", 0));
       }},
      {"DialogManager",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         auto& c = go.AddComponent<DialogManager>();
         c.text = n.Object(s, "text");
         c.DialogSystem = n.Object(s, "DialogSystem");
         c.skipButton = n.Get<engine::Button>(s, "skipButton");
         c.dialogImage = n.Get<engine::Image>(s, "dialogImage");
         c.dialogDataArray = Messages(go, s);
       }},
      {"DialogTrigger",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         auto& c = go.AddComponent<DialogTrigger>();
         // Needs the DialogManager to be on its object already, so the manager's entry has to be
         // handled before this one.
         c.dialogManager = n.Get<DialogManager>(s, "dialogManager");
         c.dialogDataArray = Messages(go, s);
       }},
      {"InteractionTrigger",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         auto& c = go.AddComponent<InteractionTrigger>();
         c.buttonTalk = n.Object(s, "buttonTalk");
         // The same order holds one step further: manager, then trigger, then this component, for
         // the whole chain to be linked.
         c.dialogTrigger = n.Get<DialogTrigger>(s, "dialogTrigger");
       }},
      {"DialogueBox",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         auto& c = go.AddComponent<DialogueBox>();
         c.Click = n.TransformOf(s, "Click");
         c.detectionRadius = s.Number("detectionRadius", c.detectionRadius);
       }},
      {"PointCar",
       [](GameObject& go, const ComponentEntry& s, const Names&) {
         go.AddComponent<PointCar>().hasModel = s.Number("hasModel", 0) != 0;
       }},
      {"RandomModelLoaderWithSpecificTexture",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         auto& c = go.AddComponent<RandomModelLoaderWithSpecificTexture>();
         // A record without a "material" colour is paired with white.
         if (const auto it = s.records.find("modelsWithMaterials"); it != s.records.end())
           for (const FieldSet& r : it->second)
             c.modelsWithMaterials.push_back({r.Text("model"), ColourOf(r, "material")});
         // A named object that has no PointCar yet leaves a null in its slot, so the PointCar
         // entries belong before this one.
         c.pointCars = n.List<PointCar>(s, "pointCars");
         c.player = n.TransformOf(s, "player");
         c.buttonFix = n.Get<engine::Button>(s, "buttonFix");
         c.proximityDistance = s.Number("proximityDistance", c.proximityDistance);
         c.previousPointCarIndex =
             static_cast<int32_t>(s.Number("previousPointCarIndex", c.previousPointCarIndex));
       }},
      {"ButtonVisibilityController",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         auto& c = go.AddComponent<ButtonVisibilityController>();
         c.pointCars = n.List<PointCar>(s, "pointCars");
         c.buttonFix = n.Object(s, "buttonFix");
         c.activationDistance = s.Number("activationDistance", c.activationDistance);
       }},
      {"CharMovement",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         auto& c = go.AddComponent<CharMovement>();
         c.walkSpeed = s.Number("walkSpeed", c.walkSpeed);
         c.runSpeed = s.Number("runSpeed", c.runSpeed);
         // The stick's object may have been made without a joystick component. If the object
         // exists, one is added to it below; if the name matches no object, the reference stays
         // null.
         c.joystick = n.Get<engine::FloatingJoystick>(s, "joystick");
         if (GameObject* stick = n.Find(s.Text("joystick")); stick && !c.joystick)
           c.joystick = &stick->AddComponent<engine::FloatingJoystick>();
         // Reuses a body the builder has already added and adds one only when there is none, so
         // the reference is set either way. The animator below is handled alike.
         c.rb = go.GetComponent<engine::Rigidbody>();
         if (!c.rb) c.rb = &go.AddComponent<engine::Rigidbody>();
         c.animator = go.GetComponent<engine::Animator>();
         if (!c.animator) c.animator = &go.AddComponent<engine::Animator>();
       }},
      {"WaterMove",
       [](GameObject& go, const ComponentEntry& s, const Names& n) {
         auto& c = go.AddComponent<WaterMove>();
         c.mesh = n.Get<engine::Renderer>(s, "mesh");
         // The fallback here is 0 and not the component's own default, so an absent field sets the
         // value to zero.
         c.move_x = s.Number("move_x", 0);
         c.move_y = s.Number("move_y", 0);
         c.moveDirection_x = s.Number("moveDirection_x", 0);
         c.moveDirection_y = s.Number("moveDirection_y", 0);
       }},
      {"TestAdsBtn",
       [](GameObject& go, const ComponentEntry&, const Names&) { go.AddComponent<TestAdsBtn>(); }},
  };
  return table;
}

}  // namespace
