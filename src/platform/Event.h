#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks. Subscribe returns a token for Unsubscribe; a callback may subscribe or
// unsubscribe while the event is being raised (the change applies from the next raise).
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  int Subscribe(Callback callback) {
    entries_.push_back({++lastToken_, std::move(callback)});
    return lastToken_;
  }
  void Unsubscribe(int token) {
    std::erase_if(entries_, [&](const Entry& e) { return e.token == token; });
  }
  void Clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }

  void Invoke(Args... args) const {
    const auto snapshot = entries_;
    for (const Entry& e : snapshot) e.callback(args...);
  }

 private:
  struct Entry {
    int token;
    Callback callback;
  };
  std::vector<Entry> entries_;
  int lastToken_ = 0;
};

}  // namespace engine
