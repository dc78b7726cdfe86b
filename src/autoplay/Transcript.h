#pragma once

#include <deque>
#include <ostream>
#include <string>

namespace autoplay {

// What the playthrough showed, one line at a time, as it happens: the quests with their
// titles, every line spoken with its speaker, the coins after each quest. The last lines are
// kept for a report when the play stalls.
class Transcript {
 public:
  static constexpr std::size_t kKept = 20;

  explicit Transcript(std::ostream& out) : out_(&out) {}

  void Write(const std::string& line);
  std::string Last() const;

 private:
  std::ostream* out_;
  std::deque<std::string> last_;
};

}  // namespace autoplay
