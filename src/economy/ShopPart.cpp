#include "economy/ShopPart.h"

ShopPart* ShopPart::Instance = nullptr;

void ShopPart::Awake() {
  Instance = this;
}

void ShopPart::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
