#pragma once

#include <string>
#include <vector>

#include "platform/RewardedAdverts.h"

namespace engine {

// An advert platform a test drives by hand: it records requests and shows, and answers them
// only when told, in any order; the answers reach the game at the next step like real ones.
class ScriptedAdverts : public RewardedAdverts {
 public:
  void Request(const std::string& placement, std::function<void(const std::string&)> onLoaded,
               std::function<void(const std::string&)> onFailed) override;
  void Show(const std::string& advertId, AdvertCallbacks callbacks) override;

  // Answers every request still waiting.
  void Load(const std::string& advertId);
  void FailRequests(const std::string& message);
  // Reports of the advert shown last.
  void Impression();
  void Click();
  void Close(AdvertCompletion completion);
  void Reward();
  void FailShow(const std::string& message);

  const std::vector<std::string>& requestedPlacements() const { return placements_; }
  const std::vector<std::string>& shownAdverts() const { return shown_; }
  size_t waitingRequests() const { return waiting_.size(); }

 private:
  template <class F, class... Args>
  void Answer(const F& callback, Args... args) {
    if (callback) Post([callback, args...] { callback(args...); });
  }

  struct Waiting {
    std::function<void(const std::string&)> onLoaded, onFailed;
  };

  std::vector<std::string> placements_;
  std::vector<Waiting> waiting_;
  std::vector<std::string> shown_;
  AdvertCallbacks showing_;
};

}  // namespace engine
