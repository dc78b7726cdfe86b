#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// How a shown advert ended, as the platform reports it on close.
enum class AdvertCompletion { Completed, Skipped, Undetermined };

const char* AdvertCompletionName(AdvertCompletion completion);

// What a shown advert reports back; any of them may be absent.
struct AdvertCallbacks {
  std::function<void()> onImpression;
  std::function<void()> onClick;
  std::function<void(AdvertCompletion)> onClose;
  std::function<void(const std::string&)> onShowFailed;
  std::function<void()> onReward;
};

// A rewarded-video advert platform. Requests and shows return at once; every answer is queued
// and handed to the game on the main thread between frames (the world delivers the queue at
// the start of each step), never from inside the call that caused it.
class RewardedAdverts {
 public:
  virtual ~RewardedAdverts() = default;

  // Asks for an advert for a placement: later `onLoaded(advert id)` or `onFailed(message)`.
  virtual void Request(const std::string& placement,
                       std::function<void(const std::string&)> onLoaded,
                       std::function<void(const std::string&)> onFailed) = 0;
  // Shows a loaded advert; its outcome arrives through the callbacks.
  virtual void Show(const std::string& advertId, AdvertCallbacks callbacks) = 0;

  // Runs the answers queued so far; answers queued meanwhile wait for the next delivery.
  void DeliverPending();
  bool hasPending() const { return !pending_.empty(); }

 protected:
  void Post(std::function<void()> answer);

 private:
  std::vector<std::function<void()>> pending_;
};

// No advert platform at all: every request fails.
class UnavailableAdverts : public RewardedAdverts {
 public:
  void Request(const std::string& placement, std::function<void(const std::string&)> onLoaded,
               std::function<void(const std::string&)> onFailed) override;
  void Show(const std::string& advertId, AdvertCallbacks callbacks) override;
};

}  // namespace engine
