/*
 * Seeds the base store from a shared in-memory map when built, and Persist writes changes back to
 * that map.
 */
#include "platform/MemoryStore.h"

#include <utility>

namespace engine {

MemoryStore::MemoryStore() : MemoryStore(std::make_shared<MemoryDisk>()) {}

MemoryStore::MemoryStore(std::shared_ptr<MemoryDisk> disk) : disk_(std::move(disk)) {
  for (const auto& [key, value] : disk_->values) Load(key, value);
}

MemoryStore::~MemoryStore() {
  // Not left to the base destructor, where virtual calls no longer reach this Persist.
  Flush();
}

bool MemoryStore::Persist(const std::vector<StoreEntry>& changes) {
  for (const StoreEntry& change : changes) {
    if (!change.value) {
      if (auto it = disk_->values.find(change.key); it != disk_->values.end())
        disk_->values.erase(it);
    } else {
      disk_->values.insert_or_assign(std::string(change.key), *change.value);
    }
  }
  return true;
}

}  // namespace engine
