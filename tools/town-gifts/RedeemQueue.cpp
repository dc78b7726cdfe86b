/*
 * Gathers redeems and checks in one list, from which a thread per store takes batches. Push adds
 * an item and wakes a thread; Serve runs the batch against its store without holding the lock,
 * then calls each answer.
 */
#include "RedeemQueue.h"

#include <chrono>
#include <exception>
#include <iostream>

namespace gifts {
namespace {

int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

RedeemQueue::RedeemQueue(std::vector<std::unique_ptr<CodeStore>> stores)
    : stores_(std::move(stores)) {
  // The threads use the other members at once, so threads_ must stay declared last.
  for (auto& store : stores_) threads_.emplace_back([this, &store] { Serve(*store); });
}

RedeemQueue::~RedeemQueue() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void RedeemQueue::Redeem(std::string code, Answer answer) {
  Push({std::move(code), false, std::move(answer)});
}

void RedeemQueue::Check(Answer answer) {
  Push({{}, true, std::move(answer)});
}

void RedeemQueue::Push(Item item) {
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(item));
  }
  ready_.notify_one();
}

void RedeemQueue::Serve(CodeStore& store) {
  for (;;) {
    std::vector<Item> batch;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
      // Tested instead of stopping_, so that what is still queued gets answered before the thread
      // ends.
      if (waiting_.empty()) return;
      const size_t taken = std::min(waiting_.size(), kLargestBatch);
      batch.assign(std::make_move_iterator(waiting_.begin()),
                   std::make_move_iterator(waiting_.begin() + static_cast<ptrdiff_t>(taken)));
      waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<ptrdiff_t>(taken));
    }
    std::vector<std::string> codes;
    for (const Item& item : batch)
      if (!item.check) codes.push_back(item.code);
    std::vector<Redeemed> found;
    bool stored = true;
    try {
      // A batch with redeems needs no separate check, as their success shows that the database
      // answers.
      if (codes.empty())
        store.Check();
      else
        found = store.Redeem(codes, Now());
    } catch (const std::exception& e) {
      std::cerr << "town-gifts: " << e.what() << std::endl;
      stored = false;
    }
    size_t next = 0;
    // For a redeem, a check and a redeem, found[0] and found[1] go to the first and third. Answers
    // must not throw: nothing here catches it.
    for (Item& item : batch)
      item.answer(item.check || !stored ? Outcome{stored, {}} : Outcome{true, found[next++]});
  }
}

}  // namespace gifts
