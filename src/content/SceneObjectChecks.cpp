/*
 * Checks that the scenes hold the objects, points and number ranges their code depends on.
 * CheckSceneObjects lists the requirements, and the helpers look each one up and append a
 * diagnostic when it is not met. A scene that is not loaded is passed over silently by all of
 * them, so these checks speak only about scenes that are there.
 */
#include <sstream>

#include "content/Checks.h"

// Objects without which a scene's code has nothing to work on: the story would stall there.
namespace content {
namespace {

// `why` goes into the message in brackets, to tell the reader what the object is for.
void NeedObject(const LoadedContent& loaded, std::string_view scene, std::string_view object,
                std::string_view why, Diagnostics& out) {
  const SceneLayout* layout = loaded.content->Scene(scene);
  if (!layout || layout->Find(object)) return;
  out.push_back(loaded.At(files::Scene(loaded.content->dir, scene), "/objects",
                          "expected an object " + Quoted(std::string(object)) + " (" +
                              std::string(why) + "), found none"));
}

void NeedPoints(const LoadedContent& loaded, std::string_view scene, std::string_view object,
                std::string_view points, std::string_view why, Diagnostics& out) {
  const SceneLayout* layout = loaded.content->Scene(scene);
  const SceneObject* found = layout ? layout->Find(object) : nullptr;
  // A missing object gets no report here, so a caller that requires the object itself must also
  // call NeedObject.
  if (!found) return;
  const std::vector<engine::Vector3>* list = found->Points(points);
  // An absent list and an empty one are treated alike, since neither offers a point.
  if (list && !list->empty()) return;
  out.push_back(loaded.At(files::Scene(loaded.content->dir, scene),
                          ChildPointer("/objects", object),
                          "expected at least one point " + Quoted(std::string(points)) + " (" +
                              std::string(why) + "), found none"));
}

// An avatar's joystick thresholds compare with a push of 0 to 1; a speed below 0 walks it
// backwards, and one far above the town's size leaps through walls.
void CheckAvatar(const LoadedContent& loaded, std::string_view name, Diagnostics& out) {
  const SceneLayout* town = loaded.content->Scene(kGameplayScene);
  const SceneObject* avatar = town ? town->Find(name) : nullptr;
  if (!avatar) return;
  struct Range {
    std::string_view key;
    float high;
    const char* what;
  };
  static constexpr Range kRanges[] = {{"walkThreshold", 1, "a push of 0 to 1"},
                                      {"runThreshold", 1, "a push of 0 to 1"},
                                      {"startRunningAmount", 1, "a push of 0 to 1"},
                                      {"walk", 100, "a speed of 0 to 100"},
                                      {"run", 100, "a speed of 0 to 100"},
                                      {"runWhileDialogue", 100, "a speed of 0 to 100"},
                                      {"defaultSpeedAfterWalking", 100, "a speed of 0 to 100"}};
  for (const Range& range : kRanges) {
    const auto it = avatar->numbers.find(range.key);
    // A number left out is fine, and both ends of the range are allowed: a walk of 100 passes, 150
    // is reported. A NaN fails both comparisons and is reported too.
    if (it == avatar->numbers.end() || (it->second >= 0 && it->second <= range.high)) continue;
    // Streaming prints a float briefly, 1.5 as "1.5", where std::to_string would give "1.500000".
    std::ostringstream found;
    found << it->second;
    out.push_back(
        loaded.At(files::Scene(loaded.content->dir, kGameplayScene),
                  ChildPointer(ChildPointer(ChildPointer("/objects", name), "numbers"), range.key),
                  "expected " + std::string(range.what) + ", found " + found.str()));
  }
}

}  // namespace

void CheckSceneObjects(const LoadedContent& loaded, Diagnostics& out) {
  NeedObject(loaded, kGameplayScene, "player", "the avatar the story is played with", out);
  // Only "player" is required above; "player_Fanoos" may be missing, and its numbers are checked
  // when it is there.
  for (std::string_view avatar : {"player", "player_Fanoos"}) CheckAvatar(loaded, avatar, out);
  NeedObject(loaded, kAalYardScene, kAalYardObject, "the night walk through the yard", out);
  // Pairs with the NeedObject call before it: if the yard object is missing, that one report
  // appears and the two point checks stay quiet.
  NeedPoints(loaded, kAalYardScene, kAalYardObject, kAalWaypoints, "where the night walk leads",
             out);
  NeedPoints(loaded, kAalYardScene, kAalYardObject, "nextButtons", "the point tapped to walk on",
             out);
}

}  // namespace content
