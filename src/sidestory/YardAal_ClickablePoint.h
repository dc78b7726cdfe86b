#pragma once

#include "platform/Component.h"

// A tappable point of the haunted yard: walks the figure on and hides itself.
class YardAal_ClickablePoint : public engine::Component {
 protected:
  void OnTapped() override;
};
