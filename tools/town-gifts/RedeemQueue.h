#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "CodeStore.h"

namespace gifts {

// What became of one redeem: `stored` is false when the database failed and nothing changed.
struct Outcome {
  bool stored = false;
  Redeemed gifts;
};

// Redeems from every connection gather here. Each store has a thread that takes what has
// gathered and commits it in one transaction, so that one sync to disk serves many redeems
// and more stores (connections to a server) serve more at once.
class RedeemQueue {
 public:
  using Answer = std::function<void(Outcome)>;
  explicit RedeemQueue(std::vector<std::unique_ptr<CodeStore>> stores);
  // Answers everything queued, then stops.
  ~RedeemQueue();
  RedeemQueue(const RedeemQueue&) = delete;
  RedeemQueue& operator=(const RedeemQueue&) = delete;

  // `answer` runs on a thread of the queue.
  void Redeem(std::string code, Answer answer);
  // Answers stored = true when the database can be reached.
  void Check(Answer answer);

  static constexpr size_t kLargestBatch = 1024;

 private:
  struct Item {
    std::string code;
    bool check = false;
    Answer answer;
  };
  void Serve(CodeStore& store);
  void Push(Item item);

  std::vector<std::unique_ptr<CodeStore>> stores_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<Item> waiting_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace gifts
