/*
 * Describes, as one compile-time table, which components a scene file may attach and which fields
 * each takes, and finds an entry by type name. The field arrays come first and kSchemas pairs each
 * type name with one of them, so an array has to be declared before the row or record field that
 * refers to it. Rows hold spans over these arrays instead of copies. As everything has static
 * storage, the spans and pointers handed out stay valid for the whole run.
 */
#include "content/ComponentSchemas.h"

#include <array>

namespace content {
namespace {

using K = FieldKind;

// This and the next two arrays are record layouts, not components: kSchemas does not list them,
// and they are reached through the third value of a Records field. A change to kDialogData affects
// both DialogManager and DialogTrigger.
constexpr FieldSchema kObjectAction[] = {{"targetObject", K::Object}, {"actionType", K::Action}};
constexpr FieldSchema kDialogData[] = {
    {"message", K::Text}, {"audioClip", K::Clip}, {"image", K::Art}};
constexpr FieldSchema kModelWithMaterial[] = {{"model", K::Art}, {"material", K::Colour}};

constexpr FieldSchema kObjectController[] = {{"objectActions", K::Records, kObjectAction}};
// Members are filled in order, so the {} gives an empty record list just to let Holds::Button land
// in the fourth place. Rows that stop after the kind, such as targetObject, get Holds::Anything.
constexpr FieldSchema kValueAssigner[] = {{"value", K::Integer},
                                          {"buyButton", K::Object, {}, Holds::Button},
                                          {"targetObject", K::Object},
                                          {"action", K::Action}};
constexpr FieldSchema kScoreManager[] = {{"textCoin", K::Object}, {"score", K::Integer}};
constexpr FieldSchema kExitStore[] = {{"exitButton", K::Object, {}, Holds::Button}};
constexpr FieldSchema kLoadButton[] = {{"loadButton", K::Object, {}, Holds::Button}};
constexpr FieldSchema kShowButtonOnProximity[] = {
    {"player", K::Object},         {"buttonBuy", K::Object},         {"buys", K::Object},
    {"textItem", K::Object},       {"textCoin", K::Object},          {"imageToShow", K::Object},
    {"imageToDestroy", K::Object}, {"proximityDistance", K::Number}, {"itemText", K::Text},
    {"coinText", K::Text}};
// These keys start with a capital, unlike buttonBuy and buys above. They are the spelling for this
// component, so aligning the two would change the file format.
constexpr FieldSchema kButtonBuyHandler[] = {{"ButtonBuy", K::Object, {}, Holds::Button},
                                             {"Buys", K::Object}};
constexpr FieldSchema kShowObject[] = {{"targetObjects", K::Objects}};
constexpr FieldSchema kDestroyOnClick[] = {{"objectToDestroy", K::Object}};
constexpr FieldSchema kHideObjectsOnClick[] = {{"exitButton", K::Object, {}, Holds::Button},
                                               {"objectsToHide", K::Objects}};
constexpr FieldSchema kTextChanger[] = {{"textQuest", K::Object},
                                        {"texts", K::Texts},
                                        {"useCollision", K::Flag},
                                        {"currentIndex", K::Integer}};
constexpr FieldSchema kDialogManager[] = {{"text", K::Object},
                                          {"DialogSystem", K::Object},
                                          {"skipButton", K::Object, {}, Holds::Button},
                                          {"dialogImage", K::Object, {}, Holds::Image},
                                          {"dialogDataArray", K::Records, kDialogData}};
// Triggers form a chain by object name: an InteractionTrigger names an object holding a
// DialogTrigger, which in turn names one holding a DialogManager.
constexpr FieldSchema kDialogTrigger[] = {{"dialogManager", K::Object, {}, Holds::DialogManager},
                                          {"dialogDataArray", K::Records, kDialogData}};
constexpr FieldSchema kInteractionTrigger[] = {
    {"buttonTalk", K::Object}, {"dialogTrigger", K::Object, {}, Holds::DialogTrigger}};
constexpr FieldSchema kDialogueBox[] = {{"Click", K::Object}, {"detectionRadius", K::Number}};
constexpr FieldSchema kPointCar[] = {{"hasModel", K::Flag}};
constexpr FieldSchema kRandomModelLoader[] = {
    {"modelsWithMaterials", K::Records, kModelWithMaterial},
    {"pointCars", K::Objects, {}, Holds::PointCar},
    {"player", K::Object},
    {"buttonFix", K::Object, {}, Holds::Button},
    {"proximityDistance", K::Number},
    {"previousPointCarIndex", K::Integer}};
// Here buttonFix may name any object, while kRandomModelLoader requires a button under the same
// key.
constexpr FieldSchema kButtonVisibilityController[] = {
    {"pointCars", K::Objects, {}, Holds::PointCar},
    {"buttonFix", K::Object},
    {"activationDistance", K::Number}};
constexpr FieldSchema kCharMovement[] = {
    {"walkSpeed", K::Number}, {"runSpeed", K::Number}, {"joystick", K::Object}};
constexpr FieldSchema kWaterMove[] = {{"mesh", K::Object, {}, Holds::WorldPicture},
                                      {"move_x", K::Number},
                                      {"move_y", K::Number},
                                      {"moveDirection_x", K::Number},
                                      {"moveDirection_y", K::Number}};

// The array size is deduced from the rows, so a new component needs a row here and no count. An
// empty {} means a known type without fields, which differs from an unknown type: that one has no
// row at all.
constexpr std::array kSchemas = {
    ComponentSchema{"ObjectController", kObjectController},
    ComponentSchema{"ValueAssigner", kValueAssigner},
    ComponentSchema{"ScoreManager", kScoreManager},
    ComponentSchema{"ExitStore", kExitStore},
    ComponentSchema{"LoadButton", kLoadButton},
    ComponentSchema{"ShowButtonOnProximity", kShowButtonOnProximity},
    ComponentSchema{"ButtonBuyHandler", kButtonBuyHandler},
    ComponentSchema{"ButtonClickHandler", {}},
    ComponentSchema{"ShowObject", kShowObject},
    ComponentSchema{"DestroyOnClick", kDestroyOnClick},
    ComponentSchema{"DialogDestroy", {}},
    ComponentSchema{"HideObjectsOnClick", kHideObjectsOnClick},
    ComponentSchema{"TextChanger", kTextChanger},
    ComponentSchema{"DialogManager", kDialogManager},
    ComponentSchema{"DialogTrigger", kDialogTrigger},
    ComponentSchema{"InteractionTrigger", kInteractionTrigger},
    ComponentSchema{"DialogueBox", kDialogueBox},
    ComponentSchema{"PointCar", kPointCar},
    ComponentSchema{"RandomModelLoaderWithSpecificTexture", kRandomModelLoader},
    ComponentSchema{"ButtonVisibilityController", kButtonVisibilityController},
    ComponentSchema{"CharMovement", kCharMovement},
    ComponentSchema{"WaterMove", kWaterMove},
    ComponentSchema{"TestAdsBtn", {}},
};

}  // namespace

std::span<const ComponentSchema> ComponentSchemas() {
  return kSchemas;
}

// Compares the whole name, case included: "PointCar" finds its row, "pointcar" gives null. If two
// rows shared a type, the first would win.
const ComponentSchema* FindComponentSchema(std::string_view type) {
  // The loop variable must stay a reference, because its address is returned; a copy would be gone
  // once the function ends.
  for (const ComponentSchema& schema : kSchemas)
    if (schema.type == type) return &schema;
  // Callers have to test for null before reading the fields.
  return nullptr;
}

}  // namespace content
