#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The files SQLite may keep beside a database; a stale one would be replayed into whatever
// database later takes the name.
bool HasSidecarFiles(const std::filesystem::path& database);
// Renames database and its sidecar files, whichever exist, to a free name next to them
// stamped with the local time. Returns the database's new name, or empty with error set.
std::filesystem::path MoveAside(const std::filesystem::path& database, std::string& error);
// A free name next to database for a copy kept by the player's choice, stamped with the local
// time and still ending as a saved game does: save.db -> save-20270102-193012.db.
std::filesystem::path KeptCopyName(const std::filesystem::path& database);
// Makes sure what was written to path is on the disk.
bool Sync(const std::filesystem::path& path, std::string& error);
// Why a saved game path the player named must not be used, or empty when it may: it must name
// a file that is absent, empty or recognisably a saved game of this game (however damaged),
// so that nothing of the player's is ever moved aside.
std::string RefusedSavePath(const std::filesystem::path& path);
// Makes an empty store at database, which must not exist: built under another name, synced,
// then renamed into place, so a crash never leaves a half-made store under the real name.
bool CreateStoreFile(const std::filesystem::path& database, std::string& error);

}  // namespace engine
