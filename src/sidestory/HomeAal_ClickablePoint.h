#pragma once

#include "platform/Component.h"

// A tappable point of the haunted interior: moves the story on by one quest (saved at once),
// then walks the figure to the next room.
class HomeAal_ClickablePoint : public engine::Component {
 protected:
  void OnTapped() override;
};
