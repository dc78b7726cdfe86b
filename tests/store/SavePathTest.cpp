/*
 * Checks which save and log paths come out of HOME and the XDG variables, and that their folders
 * are created while the save file is not. Each test points the variables into its own temporary
 * folder through ScopedEnv, which puts the old values back when the test ends.
 */
#include "platform/SavePath.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "store/TempFolder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Sets or unsets one environment variable for its lifetime.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // saved_ stays empty when the variable was unset, so the destructor can tell that from a
    // variable set to empty text.
    if (const char* old = getenv(name)) saved_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Not copied, so the string must outlive this object; the tests pass literals.
  const char* name_;
  std::optional<std::string> saved_;
};

struct Location {
  const char* name;
  std::optional<std::string> dataHome;  // relative to the test folder when not absolute
  const char* expected;                 // relative to the test folder
};

void PrintTo(const Location& location, std::ostream* out) {
  *out << location.name;
}

class SavePath : public testing::TestWithParam<Location> {};

TEST_P(SavePath, FollowsTheDataFolderAndCreatesIt) {
  TempFolder folder;
  const Location& location = GetParam();
  std::optional<std::string> dataHome = location.dataHome;
  if (dataHome && !dataHome->empty() && dataHome->front() == '/') {
    // The leading slash has to go, because joining a path with an absolute one discards the left
    // side: "/data" becomes the test folder's "data". Relative and empty values pass through
    // unchanged.
    dataHome = (folder.path() / dataHome->substr(1)).string();
  }
  ScopedEnv home("HOME", (folder / "home").string());
  ScopedEnv data("XDG_DATA_HOME", dataHome);
  fs::path expected = folder / location.expected;
  EXPECT_EQ(DefaultSavePath(), expected);
  EXPECT_TRUE(fs::is_directory(expected.parent_path()));
  EXPECT_FALSE(fs::exists(expected)) << "only the folder is made";
}

INSTANTIATE_TEST_SUITE_P(
    Table, SavePath,
    testing::Values(Location{"DataHome", "/data", "data/town/save.db"},
                    Location{"NoDataHome", std::nullopt, "home/.local/share/town/save.db"},
                    Location{"EmptyDataHome", "", "home/.local/share/town/save.db"},
                    Location{"RelativeDataHomeIsIgnored", "data",
                             "home/.local/share/town/save.db"}),
    [](const testing::TestParamInfo<Location>& info) { return info.param.name; });

TEST(LogPath, FollowsTheStateFolder) {
  TempFolder folder;
  ScopedEnv home("HOME", (folder / "home").string());
  {
    ScopedEnv state("XDG_STATE_HOME", (folder / "state").string());
    EXPECT_EQ(DefaultLogPath(), folder / "state/town/town.log");
  }
  ScopedEnv state("XDG_STATE_HOME", std::nullopt);
  EXPECT_EQ(DefaultLogPath(), folder / "home/.local/state/town/town.log");
  EXPECT_TRUE(fs::is_directory(folder / "home/.local/state/town"));
}

}  // namespace
}  // namespace engine
