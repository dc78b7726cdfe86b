/*
 * Sends each line to the stream and flushes it at once, while a bounded queue keeps the newest
 * ones for Last.
 */
#include "autoplay/Transcript.h"

namespace autoplay {

void Transcript::Write(const std::string& line) {
  *out_ << line << "\n";
  out_->flush();
  last_.push_back(line);
  if (last_.size() > kKept) last_.pop_front();
}

std::string Transcript::Last() const {
  std::string all;
  for (const std::string& line : last_) all += "  | " + line + "\n";
  return all;
}

}  // namespace autoplay
