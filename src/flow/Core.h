#pragma once

#include "platform/Component.h"

// The start-up scene: shows the logo, then opens the menu.
class Core : public engine::Component {
 public:
  static constexpr double kLogoSeconds = 3.5;

  engine::Ref<engine::GameObject> logo;

  void StartMenu();

 protected:
  void Start() override;

 private:
  engine::Sequence ShowLogoThenMenu();
};
