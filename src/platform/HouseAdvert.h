#pragma once

#include <set>
#include <string>

#include "platform/Object.h"
#include "platform/RewardedAdverts.h"

namespace engine {

class GameObject;
class World;

// What the house advert shows and the one placement it serves.
struct HouseAdvertSettings {
  std::string placement;
  double seconds = 5;
  std::string picture;          // art name
  std::string title;            // right-to-left text
  std::string closeLabel;       // right-to-left text of the close button
  std::string countdownFormat;  // "{0}" stands for the whole seconds left
  // The interface's own pictures for the close button and the countdown's plate (art names);
  // empty: plain coloured boxes.
  std::string buttonPicture;
  std::string platePicture;
};

// The game's own rewarded advert: a full-screen overlay of interface elements that promotes
// the game's content for a few seconds with a countdown and a close button. Watching to the
// end reports the reward, then a completed close; closing early reports a skipped close;
// tapping the promotion reports a click. It runs on unscaled time, so it completes headless.
class HouseAdvert : public RewardedAdverts {
 public:
  HouseAdvert(World& world, HouseAdvertSettings settings);

  void Request(const std::string& placement, std::function<void(const std::string&)> onLoaded,
               std::function<void(const std::string&)> onFailed) override;
  void Show(const std::string& advertId, AdvertCallbacks callbacks) override;

  bool showing() const { return static_cast<bool>(overlay_); }
  const HouseAdvertSettings& settings() const { return settings_; }

 private:
  friend class HouseAdvertOverlay;

  void BuildOverlay();
  void Click();
  void Finish(bool watched);

  World& world_;
  HouseAdvertSettings settings_;
  int issued_ = 0;
  std::set<std::string, std::less<>> loaded_;  // each advert shows once
  Ref<GameObject> overlay_;
  AdvertCallbacks callbacks_;
};

}  // namespace engine
