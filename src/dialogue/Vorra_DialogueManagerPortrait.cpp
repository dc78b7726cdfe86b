// The speaker's portrait: side, figure, placement and expression.
#include <cmath>
#include <optional>

#include "dialogue/Vorra_DialogueManager.h"
#include "platform/Portrait.h"
#include "platform/RectTransform.h"
#include "platform/RtlText.h"
#include "platform/World.h"

namespace {

// Where a figure sits in the box, in canvas units from the side anchor, and its scale.
struct Placement {
  float x, y, scale;
};

// Empty for a value without a case of its own. DisplayCharacter then keeps the skeleton and the
// position the portrait already has.
std::optional<Placement> PlacementOf(Character character) {
  switch (character) {
    case Character::Rahim:
    case Character::Rahim_Fanoos:
      return Placement{4, -466, 0.2f};
    case Character::Rahmat:
      return Placement{10.8f, -373.7f, 0.17f};
    case Character::Rajab:
    case Character::Rajab_Fanoos:
      return Placement{18.6f, -429.2f, 0.18f};
    case Character::Mash_Ramezoon:
      return Placement{37.9f, -366.5f, 0.18f};
    case Character::HassanKhole:
      return Placement{3.8f, -451.4f, 0.2f};
    case Character::KhaleHanna:
      return Placement{3, -361, 0.18f};
    case Character::Maryam:
      return Placement{5, -444, 0.2f};
    case Character::Reza:
      return Placement{0.7f, -457.6f, 0.19f};
    case Character::Mozaffar:
      return Placement{10.5f, -368.1f, 0.17f};
    case Character::Hashem:
      return Placement{31.2f, -449, 0.19f};
    case Character::Mash_Ghorboon:
      return Placement{5, -355, 0.16f};
    case Character::Saeed:
      return Placement{42.6f, -432.1f, 0.19f};
    case Character::Felafeli:
      return Placement{0.2f, -422.9f, 0.19f};
  }
  return std::nullopt;
}

// Null for a null transform, otherwise whatever GetComponent finds, so callers test the result
// before they write to it.
engine::RectTransform* RectOf(engine::Transform* transform) {
  return transform ? transform->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

// Works in two layers. The parent takes the position of the side anchor and the figure's own rect
// takes the character's offset, so the two add up. The side is applied first because the
// character's own scale must be the one that stays.
void Vorra_DialogueManager::DisplayCharacter(Character character, Direction direction) {
  if (!skeletonGraphic) return;
  engine::Portrait& portrait = *skeletonGraphic;
  engine::Transform& figure = portrait.transform();
  portrait.gameObject().SetActive(true);
  const bool left = direction == Direction::Left;
  // With a direction other than these two, the parent's position and the figure's rotation stay as
  // the last call left them.
  if (left || direction == Direction::Right) {
    const engine::Ref<engine::RectTransform>& anchor = left ? leftPos : rightPos;
    if (engine::RectTransform* parent = RectOf(figure.parent()); parent && anchor)
      parent->anchoredPosition = anchor->anchoredPosition;
    // The half turn about the vertical axis makes the same figure face the other way on the right
    // side.
    figure.SetLocalRotation(left ? engine::Quaternion::Identity()
                                 : engine::Quaternion::Euler(0, 180, 0));
    // Lasts only for a character without a placement; otherwise the scale set below replaces it,
    // as with 0.2 for Rahim.
    figure.SetLocalScale(engine::Vector3::One() * kPortraitSideScale);
  }
  if (const std::optional<Placement> placement = PlacementOf(character)) {
    portrait.skeletonDataAsset = world().resources().LoadSkeletonData(PortraitResource(character));
    if (engine::RectTransform* own = RectOf(&figure))
      own->anchoredPosition = {placement->x, placement->y};
    figure.SetLocalScale({placement->scale, placement->scale, 1});
  }
  // Held still: the expression is the first pose of its animation.
  portrait.timeScale = 0;
  // Comes last so that the portrait is initialized with the asset chosen above. Without an asset
  // it is neither enabled nor initialized here.
  if (portrait.skeletonDataAsset) {
    portrait.SetEnabled(true);
    portrait.Initialize(true);
  }
}

// The plate stands where the speaker stands; a speaker without a name hides it.
void Vorra_DialogueManager::ShowSpeaker(const DialogueDetails& line) {
  if (!namePlate) return;
  const auto name = speakerNames.find(line.character);
  // An entry with an empty name counts the same as a missing entry.
  const bool named = name != speakerNames.end() && !name->second.empty();
  namePlate->gameObject().SetActive(named);
  if (!named) return;
  if (speakerName) speakerName->SetText(name->second);
  // The sign is dropped first, so repeated calls do not flip the plate back and forth. From x =
  // -120 a line on the right gives 120, a second one gives 120 again, and any other direction
  // gives -120.
  const float x = std::abs(namePlate->anchoredPosition.x);
  namePlate->anchoredPosition.x = line.direction == Direction::Right ? x : -x;
}

void Vorra_DialogueManager::PlayCharacterAnimation(FaceState faceState) {
  const std::string_view name = GetAnimationName(faceState);
  if (skeletonGraphic && !name.empty()) skeletonGraphic->SetAnimation(1, name, true);
}

// The rajab_ states use the same names with "1-" in front, so rajab_Tajob gives "1-idle-tajob"
// where Tajob gives "idle-tajob". The views point at string literals and stay valid after the
// call.
std::string_view Vorra_DialogueManager::GetAnimationName(FaceState faceState) {
  switch (faceState) {
    case FaceState::Idle:
      return "idle-adi";
    case FaceState::Asabani:
      return "idle-asabani";
    case FaceState::Narahat:
      return "idle-narahat";
    case FaceState::Khoshhal:
      return "idle-khande";
    case FaceState::Tajob:
      return "idle-tajob";
    case FaceState::Tars:
      return "idle-tars";
    case FaceState::rajab_Idle:
      return "1-idle-adi";
    case FaceState::rajab_Asabani:
      return "1-idle-asabani";
    case FaceState::rajab_Narahat:
      return "1-idle-narahat";
    case FaceState::rajab_Khoshhal:
      return "1-idle-khande";
    case FaceState::rajab_Tajob:
      return "1-idle-tajob";
  }
  // A value without a case falls back to the same pose as Idle.
  return "idle-adi";
}
