#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Diagnostic.h"
#include "content/JsonTree.h"

namespace content {

// The whole content folder, read in one go. `content` is always set, but only complete when
// `diagnostics` holds no error; the parsed files are kept so that later checks can point at
// the line of what they find.
struct LoadedContent {
  std::unique_ptr<Content> content;
  std::vector<JsonDocument> documents;
  Diagnostics diagnostics;
  std::map<std::string, std::string, std::less<>> dialogueFiles;  // id -> file defining it

  bool ok() const { return !HasErrors(diagnostics); }
  // A finding about the value at `pointer` of `file`, with its line and column when known.
  Diagnostic At(const std::string& file, const std::string& pointer, std::string message,
                Diagnostic::Severity severity = Diagnostic::Severity::Error) const;
};

// Reads DIR/quests.json, DIR/dialogues/*.json, DIR/characters.json, DIR/passersby.json,
// DIR/props.json, DIR/menu.json, DIR/gifts.json, DIR/apprentice.json, DIR/notes.json and
// DIR/scenes/*.json.
LoadedContent LoadContent(const std::filesystem::path& dir);

// File names of the loaded content, for checks that point at them.
namespace files {
std::string Quests(const std::filesystem::path& dir);
std::string Menu(const std::filesystem::path& dir);
std::string Gifts(const std::filesystem::path& dir);
std::string Apprentice(const std::filesystem::path& dir);
std::string Scene(const std::filesystem::path& dir, std::string_view name);
}  // namespace files

}  // namespace content
