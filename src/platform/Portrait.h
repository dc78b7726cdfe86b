#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/SkeletonData.h"

namespace engine {

// The dialogue's 2D figure: skeleton data and the animation playing on its one track. Placed
// and mirrored by its object's RectTransform and scale.
class Portrait : public Component {
 public:
  std::shared_ptr<const SkeletonData> skeletonDataAsset;
  float timeScale = 1;

  // Takes up the assigned skeleton data afresh and clears the track. With no data assigned
  // (a resource that failed to load, which the loader logged) the figure stays as it was.
  void Initialize(bool overwrite);
  // Plays a named animation on the track (there is one, whatever the index); a name the
  // skeleton cannot play logs a warning and leaves the track as it was.
  void SetAnimation(int trackIndex, std::string_view name, bool loop);

  const SkeletonData* skeleton() const { return skeleton_.get(); }
  const std::string& animationName() const { return animation_; }
  bool animationLoops() const { return loop_; }

 private:
  std::shared_ptr<const SkeletonData> skeleton_;
  std::string animation_;
  bool loop_ = false;
};

}  // namespace engine
