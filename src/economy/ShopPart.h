#pragma once

#include "platform/Component.h"

// The town's shop panel: a container of pages and the apprentice page with its tick marks.
// Other code opens it by showing this component's object, which leaves the pages as they were.
class ShopPart : public engine::Component {
 public:
  static ShopPart* Instance;

  engine::Ref<engine::GameObject> shopPanel;
  engine::Ref<engine::GameObject> gameObj_Parent;
  engine::Ref<engine::GameObject> shagerdPanel;
  engine::Ref<engine::GameObject> shagerd_1_Tick;
  engine::Ref<engine::GameObject> shagerd_2_Tick;
  bool isShopActive = false;

  void OpenShopPanel();
  void OpenShagerdPanel();
  // Opens the apprentice page with its tick marks showing the apprentice's current type.
  void UpdateShopUI();
  void CloseShopPanel();

 protected:
  void Awake() override;
  void OnDestroy() override;
};
