/*
 * Vets, creates, names and moves aside the SQLite files that hold saved games. A database and the
 * sidecar files SQLite puts beside it are handled as one set when a free name is sought, when a
 * store is moved and when a leftover is removed. A new store is built under a temporary name and
 * takes its real one only once it is complete. Failures come back as text for the caller, in an
 * error argument or as the returned reason.
 */
#include "platform/sqlite/StoreFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/RegularFile.h"
#include "platform/sqlite/SqliteHandles.h"
#include "platform/sqlite/StoreSchema.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr std::array<const char*, 3> kSidecarSuffixes = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

// Looks at the name itself without following a link, so a dangling link counts as existing. So
// does a name whose lookup fails for a reason other than absence.
bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

bool AnyExists(const fs::path& database) {
  return Exists(database) || HasSidecarFiles(database);
}

std::string LocalTimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

fs::path FreeAsideName(const fs::path& database) {
  std::string base = database.string() + ".unusable-" + LocalTimeStamp();
  fs::path candidate = base;
  // The stamp counts whole seconds, so a second move within the same second finds the plain name
  // taken and gets "-2".
  for (int n = 2; AnyExists(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

}  // namespace

bool Sync(const fs::path& path, std::string& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  bool synced = fd >= 0 && ::fsync(fd) == 0;
  // errno is read before close, which may overwrite it.
  if (!synced) error = "syncing " + path.string() + ": " + std::strerror(errno);
  if (fd >= 0) ::close(fd);
  return synced;
}

fs::path KeptCopyName(const fs::path& database) {
  const fs::path base = database.parent_path() / database.stem();
  const std::string stamp = "-" + LocalTimeStamp();
  fs::path candidate = base.string() + stamp + database.extension().string();
  // The counter goes before the extension: a clash gives save-20270102-193012-2.db, which still
  // ends as a saved game does.
  for (int n = 2; AnyExists(candidate); ++n)
    candidate = base.string() + stamp + "-" + std::to_string(n) + database.extension().string();
  return candidate;
}

namespace {

// Replaces an existing file at the new name, so callers must pass one that is free.
bool Rename(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) error = "renaming " + from.string() + ": " + ec.message();
  return !ec;
}

void RemoveDatabaseFiles(const fs::path& database) {
  std::error_code ec;
  fs::remove(database, ec);
  for (const char* suffix : kSidecarSuffixes) fs::remove(WithSuffix(database, suffix), ec);
}

// The handle is local, so the connection is closed before CreateStoreFile syncs and renames the
// file. SQLite folds the write-ahead log into the database when its last connection closes.
bool BuildEmptyStore(const fs::path& path, std::string& error) {
  SqliteDatabase db = OpenSqlite(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
  if (!db) return false;
  if (CreateStoreSchema(db.get())) return true;
  error = SqliteError(db.get());
  return false;
}

// The first bytes of an SQLite database, and where its header keeps the application id.
constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};
constexpr size_t kApplicationIdAt = 68;

// Whether the file starts with an SQLite header naming this game as its application, or is
// empty; unset when it cannot be read now (the store then says why and leaves it alone). Read,
// not sized: the files of /proc say they are empty.
std::optional<bool> EmptyOrOurs(const fs::path& path) {
  std::string why;
  const std::optional<RegularFile> file = RegularFile::Open(path, kMaxSaveBytes, why);
  const std::optional<std::string> header =
      file ? file->ReadAt(0, kApplicationIdAt + 4, why) : std::nullopt;
  if (!header) return std::nullopt;
  if (header->empty()) return true;
  if (header->size() < kApplicationIdAt + 4 || !header->starts_with(kSqliteMagic)) return false;
  // SQLite stores the id big-endian: the bytes 54 4F 57 4E build up to 0x544F574E whatever the
  // machine's own byte order.
  uint32_t id = 0;
  for (size_t i = 0; i < 4; ++i)
    id = id << 8 | static_cast<unsigned char>((*header)[kApplicationIdAt + i]);
  return id == kStoreApplicationId;
}

}  // namespace

std::string RefusedSavePath(const fs::path& path) {
  const std::string shown = path.string();
  if (!path.has_filename()) return shown + " names a folder, not a saved game's file";
  std::error_code ec;
  // A link to nowhere would be replaced by the new saved game instead of followed.
  if (fs::is_symlink(fs::symlink_status(path, ec)) && !fs::exists(path, ec))
    return shown + " is a symbolic link to " + fs::read_symlink(path, ec).string() +
           ", which does not exist";
  const fs::file_status status = fs::status(path, ec);
  if (fs::is_directory(status)) return shown + " is a folder, not a saved game's file";
  if (!fs::exists(status)) {
    // An absent file is fine, as a new game will create it, but the lookup may still report it as
    // an error. Other errors, such as a folder that may not be searched, refuse the path.
    if (ec && ec != std::errc::no_such_file_or_directory)
      return shown + " cannot be looked at (" + ec.message() + ")";
    return {};
  }
  if (!fs::is_regular_file(status)) return shown + " is not a regular file";
  if (const std::uintmax_t size = fs::file_size(path, ec); !ec && size > kMaxSaveBytes)
    return shown + " holds " + ShownSize(size) + ", more than a saved game can (at most " +
           ShownSize(kMaxSaveBytes) + ")";
  if (EmptyOrOurs(path).value_or(true)) return {};
  return shown + " is not a saved game of this game";
}

bool HasSidecarFiles(const fs::path& database) {
  for (const char* suffix : kSidecarSuffixes) {
    if (Exists(WithSuffix(database, suffix))) return true;
  }
  return false;
}

fs::path MoveAside(const fs::path& database, std::string& error) {
  fs::path aside = FreeAsideName(database);
  if (Exists(database) && !Rename(database, aside, error)) return {};
  // SQLite finds a log by the database's name, so each sidecar must take the new name too, or
  // changes still in the log would be cut off from the moved database.
  for (const char* suffix : kSidecarSuffixes) {
    fs::path sidecar = WithSuffix(database, suffix);
    if (Exists(sidecar) && !Rename(sidecar, WithSuffix(aside, suffix), error)) return {};
  }
  return aside;
}

bool CreateStoreFile(const fs::path& database, std::string& error) {
  // A leftover of an interrupted creation is ours and holds nothing.
  fs::path building = WithSuffix(database, ".new");
  // The schema's CREATE TABLE fails if the table is already there, so a leftover must go before
  // the build starts.
  RemoveDatabaseFiles(building);
  // The contents are synced before the rename, so the real name never points to data that is not
  // yet on disk. The first step to fail stops the chain and leaves its reason in error.
  bool made = BuildEmptyStore(building, error) && Sync(building, error) &&
              Rename(building, database, error);
  if (!made) {
    RemoveDatabaseFiles(building);
    return false;
  }
  // The rename is an entry in the folder, which needs its own sync to survive a power cut. A bare
  // file name has no parent path, so the current folder stands in.
  fs::path folder = database.has_parent_path() ? database.parent_path() : fs::path(".");
  return Sync(folder, error);
}

}  // namespace engine
