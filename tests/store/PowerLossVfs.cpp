/*
 * Wraps SQLite's real file system so that a test can cut the power at a chosen change. Each file
 * opened through it gets a header in front of the real file's state; calls go down to the real
 * file, but writes, truncations, deletions and syncs first ask Lose() whether the power is still
 * on. Opening and syncing record a named file's durable bytes, and PowerCut() writes those back
 * over the real files. The order is CutAfter(), work through SQLite, all connections closed, then
 * PowerCut().
 */
#include "store/PowerLossVfs.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

PowerLossVfs* g_disk = nullptr;  // SQLite's callbacks carry no pointer to the disk object

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Replace(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace

// The real file lives in the same allocation, right after this header.
struct PowerLossVfs::File {
  // Must stay the first member: SQLite hands the callbacks a sqlite3_file*, which they cast
  // straight back to File*.
  sqlite3_file base;
  std::string* path;  // null for SQLite's nameless temporary files
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* PowerLossVfs::Real(sqlite3_file* file) {
  return reinterpret_cast<File*>(file)->real();
}

// vfs_ starts as a copy of the real file system, so the entries not replaced below, such as path
// and time functions, remain the real ones.
PowerLossVfs::PowerLossVfs() : real_(sqlite3_vfs_find(nullptr)), vfs_(*real_) {
  if (g_disk) throw std::logic_error("one power-loss disk at a time");
  g_disk = this;
  vfs_.zName = "power-loss";
  // SQLite allocates this many bytes for each open file, so it must cover the header and the real
  // file's state behind it.
  vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
  vfs_.xOpen = Open;
  vfs_.xDelete = Delete;
  vfs_.pNext = nullptr;
  // SQLite uses the xShm calls, which a write-ahead log needs, from version 2 on, and xFetch and
  // xUnfetch from version 3 on.
  methods_.iVersion = 3;
  methods_.xClose = Close;
  methods_.xRead = [](sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
    return Real(f)->pMethods->xRead(Real(f), out, n, at);
  };
  methods_.xWrite = WriteAt;
  methods_.xTruncate = Truncate;
  methods_.xSync = Sync;
  methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
  };
  methods_.xLock = [](sqlite3_file* f, int lock) {
    return Real(f)->pMethods->xLock(Real(f), lock);
  };
  methods_.xUnlock = [](sqlite3_file* f, int lock) {
    return Real(f)->pMethods->xUnlock(Real(f), lock);
  };
  methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
  };
  methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
  };
  methods_.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
  methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
  };
  methods_.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
  };
  methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
  };
  methods_.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
  methods_.xShmUnmap = [](sqlite3_file* f, int remove) {
    return Real(f)->pMethods->xShmUnmap(Real(f), remove);
  };
  // No memory mapping: every page then comes through xRead.
  methods_.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    return SQLITE_OK;
  };
  methods_.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
  // The 1 makes this the default, so code that opens a database without naming a file system lands
  // here.
  sqlite3_vfs_register(&vfs_, 1);
}

PowerLossVfs::~PowerLossVfs() {
  sqlite3_vfs_unregister(&vfs_);
  sqlite3_vfs_register(real_, 1);
  g_disk = nullptr;
}

void PowerLossVfs::CutAfter(int count) {
  cutAt_ = count;
  changes_ = 0;
}

bool PowerLossVfs::Lose() {
  // After CutAfter(2) changes 0 and 1 pass, and the third and all later ones fail. With cutAt_ at
  // -1 nothing is counted.
  if (cutAt_ >= 0 && changes_++ >= cutAt_) lost_ = true;
  return lost_;
}

void PowerLossVfs::Remember(const std::string& path) {
  // Only the first sight of a path counts. Reading it again at a reopen would turn unsynced bytes
  // into durable ones.
  if (!synced_.count(path)) synced_[path] = Contents(path);
}

void PowerLossVfs::PowerCut(std::mt19937& random, bool tear) {
  for (const auto& [path, bytes] : synced_) {
    std::string image = bytes;
    if (tear && lastUnsynced_ && lastUnsynced_->path == path && lastUnsynced_->bytes.size() > 512) {
      const std::string& torn = lastUnsynced_->bytes;
      const size_t sectors =
          std::uniform_int_distribution<size_t>(1, (torn.size() - 1) / 512)(random);
      const size_t end = size_t(lastUnsynced_->offset) + sectors * 512;
      // The write may lie past the synced end of the file; the gap is filled with zeros.
      if (image.size() < end) image.resize(end, '\0');
      image.replace(size_t(lastUnsynced_->offset), sectors * 512, torn, 0, sectors * 512);
    }
    std::error_code ec;
    // A file deleted in the meantime stays deleted.
    if (fs::exists(path, ec)) Replace(path, image);
    fs::remove(path + "-shm", ec);
  }
  // With the records gone, the next open takes the restored bytes as the durable ones.
  synced_.clear();
  lastUnsynced_.reset();
  cutAt_ = -1;
  lost_ = false;
}

int PowerLossVfs::Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags,
                       int* outFlags) {
  File* shim = reinterpret_cast<File*>(file);
  // If the real open fails this stays null, which tells SQLite that there is nothing to close.
  shim->base.pMethods = nullptr;
  shim->path = nullptr;
  const int rc = g_disk->real_->xOpen(g_disk->real_, name, shim->real(), flags, outFlags);
  if (rc != SQLITE_OK) return rc;
  if (name) {
    shim->path = new std::string(name);
    g_disk->Remember(*shim->path);
  }
  shim->base.pMethods = &g_disk->methods_;
  return SQLITE_OK;
}

int PowerLossVfs::Delete(sqlite3_vfs*, const char* name, int syncDir) {
  if (g_disk->Lose()) return SQLITE_IOERR_DELETE;
  // Deletion is durable at once, so PowerCut() must have no image left to bring the file back
  // from.
  g_disk->synced_.erase(name);
  return g_disk->real_->xDelete(g_disk->real_, name, syncDir);
}

int PowerLossVfs::Close(sqlite3_file* file) {
  File* shim = reinterpret_cast<File*>(file);
  const int rc = shim->real()->pMethods->xClose(shim->real());
  delete shim->path;
  shim->path = nullptr;
  return rc;
}

int PowerLossVfs::WriteAt(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
  if (g_disk->Lose()) return SQLITE_IOERR_WRITE;
  File* shim = reinterpret_cast<File*>(file);
  if (shim->path) {
    // Each write replaces the one before, so only the latest can be torn. synced_ is left alone
    // until the next sync.
    g_disk->lastUnsynced_ =
        Write{*shim->path, offset, std::string(static_cast<const char*>(data), size_t(size))};
  }
  return Real(file)->pMethods->xWrite(Real(file), data, size, offset);
}

int PowerLossVfs::Truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (g_disk->Lose()) return SQLITE_IOERR_TRUNCATE;
  return Real(file)->pMethods->xTruncate(Real(file), size);
}

int PowerLossVfs::Sync(sqlite3_file* file, int) {
  if (g_disk->Lose()) return SQLITE_IOERR_FSYNC;
  File* shim = reinterpret_cast<File*>(file);
  if (shim->path) {
    // Reads back the whole file, including writes made through other handles, as its new durable
    // image. The real xSync is not called.
    g_disk->synced_[*shim->path] = Contents(*shim->path);
    if (g_disk->lastUnsynced_ && g_disk->lastUnsynced_->path == *shim->path) {
      g_disk->lastUnsynced_.reset();
    }
  }
  return SQLITE_OK;
}
