/*
 * Holds advert answers in a queue and runs them in the order they were posted; the platform
 * without adverts uses it to report a failure.
 */
#include "platform/RewardedAdverts.h"

namespace engine {

const char* AdvertCompletionName(AdvertCompletion completion) {
  switch (completion) {
    case AdvertCompletion::Completed:
      return "Completed";
    case AdvertCompletion::Skipped:
      return "Skipped";
    case AdvertCompletion::Undetermined:
      break;
  }
  return "Undetermined";
}

void RewardedAdverts::DeliverPending() {
  std::vector<std::function<void()>> due;
  // Emptying the queue first lets an answer post another without disturbing the loop below.
  due.swap(pending_);
  for (const auto& answer : due) answer();
}

void RewardedAdverts::Post(std::function<void()> answer) {
  pending_.push_back(std::move(answer));
}

void UnavailableAdverts::Request(const std::string&, std::function<void(const std::string&)>,
                                 std::function<void(const std::string&)> onFailed) {
  // An absent handler is not posted, since calling an empty std::function throws.
  if (onFailed) Post([onFailed] { onFailed("no advert platform"); });
}

void UnavailableAdverts::Show(const std::string&, AdvertCallbacks callbacks) {
  if (callbacks.onShowFailed)
    Post([failed = callbacks.onShowFailed] { failed("no advert platform"); });
}

}  // namespace engine
