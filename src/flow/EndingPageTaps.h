#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"

// The ending page closes on a tap, once it has been up long enough to be read and says so.
// The page's own button holds the whole press, so the menu it opens never sees that tap.
class EndingPageTaps : public engine::Component {
 public:
  engine::Ref<engine::GameObject> prompt;  // says that a tap goes on; shown with the taps

  // From now on a tap on the page opens the menu.
  void TakeTaps();
  bool takingTaps() const;

 protected:
  void Awake() override;
  void OnEnable() override;  // a page shown again waits again before it takes taps
};
