#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenView.h"
#include "store/FullDisk.h"
#include "support/TestWorld.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A screenshot is written whole or not at all: on a full disk the earlier picture under the
// name stays, and nothing half-written is left beside it.
TEST(Screenshot, ThatCannotBeWrittenWholeLeavesTheNameAsItWas) {
  SdlSession session{true};
  ASSERT_TRUE(session.ok()) << session.error();
  std::string pattern = (fs::temp_directory_path() / "town-shot-XXXXXX").string();
  const fs::path folder = mkdtemp(pattern.data());
  const fs::path shot = folder / "shot.png";
  std::ofstream(shot) << "the earlier picture";
  TestWorld t;
  OffscreenView view(t.world);
  ASSERT_TRUE(view.ok());
  std::string error;
  {
    const FullDisk full(4096);
    EXPECT_FALSE(view.SavePng(shot, error));
  }
  EXPECT_NE(error, "");
  EXPECT_EQ(Bytes(shot), "the earlier picture");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  ASSERT_TRUE(view.SavePng(shot, error)) << error;
  EXPECT_TRUE(Bytes(shot).starts_with("\x89PNG"));
  EXPECT_EQ(fs::status(shot).permissions() & fs::perms::others_read, fs::perms::others_read);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace engine::sdl
