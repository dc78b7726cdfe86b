/*
 * Keeps a store's values on a shared in-memory disk, loaded at construction and written back by
 * Persist.
 */
#include "platform/MemoryStore.h"

#include <utility>

namespace engine {

MemoryStore::MemoryStore() : MemoryStore(std::make_shared<MemoryDisk>()) {}

MemoryStore::MemoryStore(std::shared_ptr<MemoryDisk> disk) : disk_(std::move(disk)) {
  for (const auto& [key, value] : disk_->values) Load(key, value);
}

MemoryStore::~MemoryStore() {
  // Called here because virtual calls from the base destructor no longer reach this class's
  // Persist.
  Flush();
}

bool MemoryStore::Persist(const std::vector<StoreEntry>& changes) {
  for (const StoreEntry& change : changes) {
    disk_->values.insert_or_assign(std::string(change.key), *change.value);
  }
  return true;
}

}  // namespace engine
