#pragma once

#include <string>

#include "platform/Component.h"

namespace engine {
class Image;
}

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
  // The page tabs: the open page's wears `chosenTabArt`, so it stands out from the other.
  engine::Ref<engine::Image> coinsTab;
  engine::Ref<engine::Image> shagerdTab;
  std::string tabArt;
  std::string chosenTabArt;

  void OpenShopPanel();
  void OpenShagerdPanel();
  // Opens the apprentice page with its tick marks showing the apprentice's current type.
  void UpdateShopUI();
  void CloseShopPanel();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void MarkOpenTab();
};
