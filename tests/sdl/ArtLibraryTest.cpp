/*
 * Checks how an art name such as characters/rahim is turned into an SVG file under the content
 * folder, and which names give no file.
 */
#include "platform/sdl/ArtLibrary.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace engine::sdl {
namespace {

TEST(ArtLibrary, FindsArtNamesInTheirFolders) {
  const auto file = ArtLibrary::Locate(ContentDir(), "characters/rahim");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->filename(), "rahim.svg");
  EXPECT_FALSE(ArtLibrary::Locate(ContentDir(), "characters/nobody"));
}

TEST(ArtLibrary, RefusesNamesThatLeaveTheArtFolder) {
  // A doubled slash would still reach characters/rahim on many file systems, so refusal has to
  // look at the form of the name.
  for (const char* name : {"../quests", "characters/../../quests", "/etc/passwd",
                           "characters//rahim", "characters\\rahim", "", "characters/"})
    EXPECT_FALSE(ArtLibrary::Locate(ContentDir(), name)) << name;
}

}  // namespace
}  // namespace engine::sdl
