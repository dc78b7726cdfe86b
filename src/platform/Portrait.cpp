/*
 * Changes a portrait's skeleton and the animation on its track; both methods check first and leave
 * everything as it was when they cannot go ahead.
 */
#include "platform/Portrait.h"

#include "platform/World.h"

namespace engine {

void Portrait::Initialize(bool overwrite) {
  if (!skeletonDataAsset || (!overwrite && skeleton_)) return;
  skeleton_ = skeletonDataAsset;
  // The old animation may not exist in the new skeleton.
  animation_.clear();
  loop_ = false;
}

void Portrait::SetAnimation(int /*trackIndex*/, std::string_view name, bool loop) {
  if (!skeleton_ || !skeleton_->CanPlay(name)) {
    world().log().Warning("Portrait '" + gameObject().name + "' has no animation '" +
                          std::string(name) + "'");
    return;
  }
  animation_ = name;
  loop_ = loop;
}

}  // namespace engine
