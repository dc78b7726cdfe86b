#pragma once

#include "platform/Component.h"
#include "platform/World.h"

namespace engine {
class Animator;
}
struct CharacterTemplate;

// One story character: its speeds, its animator and its following of the player.
class Vorra_CharacterBehaviour : public engine::Component {
 public:
  // Followers settle this far from the player and start moving once past the slack.
  static constexpr float kFollowGap = 20;
  static constexpr float kFollowSlack = 20.4f;
  // The solid body of a created character, which walls stop.
  static constexpr float kBodyRadius = 0.5f;

  float speed = 0;
  float runSpeed = 0;
  float betweenSpawnSpeed = 0;
  float followDistance = 0;
  engine::Ref<engine::GameObject> characterObj;
  engine::Ref<engine::Animator> animator;
  bool isFollowing = false;
  engine::Ref<engine::GameObject> followTarget;

  // The figure an authored character template stands for, ready to be created in a scene.
  static engine::Prefab FromTemplate(const CharacterTemplate& characterTemplate);

  // Set the animator's "walk" (and "run"), when the character has an animator.
  void SetWalk(bool walking);
  void SetGait(bool walking, bool running);

 protected:
  void Update() override;

 private:
  void Follow(const engine::GameObject& target);
  void FaceToward(const engine::GameObject& target);
};
