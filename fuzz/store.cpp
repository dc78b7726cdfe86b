// Arbitrary bytes as a saved game file: opening it must not crash, every value it yields must
// read back, and a flush that logs no error must be found by the next open.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "platform/Log.h"
#include "platform/sqlite/OpenSqliteStore.h"

namespace {
namespace fs = std::filesystem;

bool LoggedAnError(const engine::Log& log) {
  for (const engine::LogLine& line : log.lines()) {
    if (line.level == engine::LogLevel::Error) return true;
  }
  return false;
}

// In memory where the system offers it: each run syncs, which a disk allows only a few times
// a second.
const fs::path& Folder() {
  static const fs::path folder = [] {
    const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
    fs::path made = base / ("town-fuzz-store-" + std::to_string(getpid()));
    fs::create_directories(made);
    return made;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
  const fs::path save = Folder() / "save.db";
  std::ofstream(save, std::ios::binary).write(reinterpret_cast<const char*>(data), size);

  engine::Log log;
  {
    engine::OpenedStore opened = engine::OpenSqliteStore(save, log);
    engine::Store& store = *opened.store;
    store.GetInt("coins");
    store.GetString("playerName");
    store.SetInt("fuzz.flushed", 7);
    store.Flush();
    Require(store.GetInt("fuzz.flushed") == 7);
  }
  if (LoggedAnError(log)) return 0;
  engine::Log again;
  engine::OpenedStore reopened = engine::OpenSqliteStore(save, again);
  Require(reopened.store->GetInt("fuzz.flushed") == 7);
  return 0;
}
