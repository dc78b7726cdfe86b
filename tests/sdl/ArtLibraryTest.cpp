/*
 * Checks how art names become files and what is drawn when a file is damaged. The lookup tests
 * call Locate against the game's content folder and need no renderer; the last test writes its own
 * folder with one broken picture and loads it through a software renderer.
 */
#include "platform/sdl/ArtLibrary.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "platform/Log.h"
#include "platform/sdl/FrontEnd.h"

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
  // Names are judged by their form: "characters//rahim" would reach a real file and is still
  // refused. An absolute name matters because joining it to a path with std::filesystem drops the
  // folder in front.
  for (const char* name : {"../quests", "characters/../../quests", "/etc/passwd",
                           "characters//rahim", "characters\\rahim", "", "characters/"})
    EXPECT_FALSE(ArtLibrary::Locate(ContentDir(), name)) << name;
}

// A picture that passed the start's checks but cannot be decoded shows as a stand-in, with one
// line saying so, rather than leaving a silent hole in the scene.
TEST(ArtLibrary, APictureThatCannotBeDecodedIsAVisibleStandIn) {
  SdlSession session{true};
  ASSERT_TRUE(session.ok()) << session.error();
  // mkdtemp replaces the X's in place, so this has to be a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "town-art-XXXXXX").string();
  const std::filesystem::path root = mkdtemp(pattern.data());
  std::filesystem::create_directory(root / "art");
  // The length 16 is given because the bytes include zeros, at which a plain literal would be cut
  // short.
  std::ofstream(root / "art/broken.png")
      << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) << std::string(8, '\x01') << "garbage";
  const SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888)};
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  Log log;
  {
    // The inner scope ends the library before its renderer is destroyed below.
    ArtLibrary art(renderer, root, log);
    EXPECT_NE(art.Get("broken"), nullptr);
    EXPECT_EQ(art.Get("broken"), art.Get("broken"));  // decoded, and reported, once
  }
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
  EXPECT_NE(log.lines()[0].text.find("broken.png"), std::string::npos) << log.lines()[0].text;
  EXPECT_NE(log.lines()[0].text.find("a stand-in is shown"), std::string::npos);
  SDL_DestroyRenderer(renderer);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine::sdl
