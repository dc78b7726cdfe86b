#include "platform/web/SaveFolder.h"

#include <emscripten.h>

#include <system_error>

namespace engine::web {

// Names, sizes and times of the files: a flush changes at least one of them.
std::string SaveFolder::Fingerprint() const {
  std::string out;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    std::error_code ignored;
    out += entry.path().filename().string() + ' ' + std::to_string(entry.file_size(ignored)) + ' ' +
           std::to_string(
               static_cast<long long>(entry.last_write_time(ignored).time_since_epoch().count())) +
           '\n';
  }
  return out;
}

void SaveFolder::Keep() {
  std::string now = Fingerprint();
  if (now == kept_) return;
  kept_ = std::move(now);
  // The page's script queues a copy behind one in progress.
  EM_ASM(Module.townKeepSave());
}

}  // namespace engine::web
