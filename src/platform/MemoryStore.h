#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/CachedStore.h"

namespace engine {

// What MemoryStores have flushed: the device's storage. A second store started on the same
// disk while the first is still alive sees what a restart after a process kill would see.
struct MemoryDisk {
  std::map<std::string, StoreValue, std::less<>> values;
};

// The store used by tests: storage is a MemoryDisk.
class MemoryStore : public CachedStore {
 public:
  MemoryStore();  // on a fresh disk of its own
  explicit MemoryStore(std::shared_ptr<MemoryDisk> disk);
  ~MemoryStore() override;

  const std::shared_ptr<MemoryDisk>& disk() const { return disk_; }

 protected:
  bool Persist(const std::vector<StoreEntry>& changes) override;

 private:
  std::shared_ptr<MemoryDisk> disk_;
};

}  // namespace engine
