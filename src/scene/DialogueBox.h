#pragma once

#include "platform/Component.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"

// Its picture shows only while `Click` is nearer than `detectionRadius`.
class DialogueBox : public engine::Component {
 public:
  engine::Ref<engine::Transform> Click;
  float detectionRadius = 5;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Renderer> renderer_;
};
