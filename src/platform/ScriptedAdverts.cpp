/*
 * Queues the callbacks of advert requests and keeps those of the latest show until the test
 * chooses an outcome. Each outcome goes through Answer, which posts a copy of the callback and its
 * arguments instead of calling it on the spot.
 */
#include "platform/ScriptedAdverts.h"

namespace engine {
void ScriptedAdverts::Request(const std::string& placement,
                              std::function<void(const std::string&)> onLoaded,
                              std::function<void(const std::string&)> onFailed) {
  placements_.push_back(placement);
  waiting_.push_back({std::move(onLoaded), std::move(onFailed)});
}

void ScriptedAdverts::Show(const std::string& advertId, AdvertCallbacks callbacks) {
  shown_.push_back(advertId);
  // A new show replaces the callbacks of the previous one, so later reports reach only the latest
  // caller.
  showing_ = std::move(callbacks);
}

void ScriptedAdverts::Load(const std::string& advertId) {
  for (const Waiting& w : waiting_) Answer(w.onLoaded, advertId);
  // Clearing is fine here, as the posted answers hold their own copies.
  waiting_.clear();
}

void ScriptedAdverts::FailRequests(const std::string& message) {
  for (const Waiting& w : waiting_) Answer(w.onFailed, message);
  waiting_.clear();
}

void ScriptedAdverts::Impression() {
  Answer(showing_.onImpression);
}

void ScriptedAdverts::Click() {
  Answer(showing_.onClick);
}

void ScriptedAdverts::Close(AdvertCompletion completion) {
  Answer(showing_.onClose, completion);
}

void ScriptedAdverts::Reward() {
  Answer(showing_.onReward);
}

void ScriptedAdverts::FailShow(const std::string& message) {
  Answer(showing_.onShowFailed, message);
}

}  // namespace engine
