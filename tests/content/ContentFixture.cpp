/*
 * Gives content tests a throwaway copy of a story folder to damage. The constructor copies the
 * source into a new temporary folder, the editing methods change files there by relative path, and
 * the destructor deletes it. Patch ends in Write, so a patched file is laid out afresh with
 * two-space indents, which decides the line and column of later findings.
 */
#include "content/ContentFixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace content::testing {

std::filesystem::path FixtureDir() {
  return std::filesystem::path(__FILE__).parent_path() / "fixtures" / "story";
}

TempContent::TempContent(const std::filesystem::path& from) {
  std::string pattern = (std::filesystem::temp_directory_path() / "town-content-XXXXXX").string();
  dir_ = mkdtemp(pattern.data());
  std::filesystem::copy(from, dir_, std::filesystem::copy_options::recursive);
}

TempContent::~TempContent() {
  // With an error code, a failed removal is ignored instead of throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void TempContent::Write(const std::string& relative, const std::string& text) const {
  // Binary mode keeps the bytes exact, which tests of columns and broken encodings rely on.
  std::ofstream(dir_ / relative, std::ios::binary) << text;
}

void TempContent::Remove(const std::string& relative) const {
  std::filesystem::remove(dir_ / relative);
}

void TempContent::Patch(const std::string& relative,
                        const std::function<void(nlohmann::ordered_json&)>& change) const {
  std::ifstream in(dir_ / relative);
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(in);
  change(doc);
  Write(relative, doc.dump(2));
}

std::vector<std::string> TempContent::Lines(const Diagnostics& diagnostics) const {
  std::string prefix = dir_.string() + "/";
  std::vector<std::string> lines;
  for (const Diagnostic& d : diagnostics) {
    std::string line = d.ToString();
    for (auto at = line.find(prefix); at != std::string::npos; at = line.find(prefix)) {
      line.erase(at, prefix.size());
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace content::testing
