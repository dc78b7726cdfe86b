#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/Log.h"
#include "platform/Unicode.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/TextPainter.h"

namespace engine::sdl {
namespace {

std::filesystem::path ContentDir() {
  const char* dir = std::getenv("TOWN_CONTENT_DIR");
  return dir ? dir : "content";
}

// Invisible marks (joiners, direction marks) need no glyph of their own.
bool Invisible(char32_t c) {
  return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

// A letter the chosen face lacks is drawn as an empty box: every letter of the shipped texts
// must be in the face that draws it.
TEST(GlyphCoverage, EveryLetterOfTheShippedTextsHasAGlyphInItsFace) {
  SdlSession session{true};
  Log log;
  FontSet fonts{log};
  std::set<char32_t> missing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentDir())) {
    if (entry.path().extension() != ".json") continue;
    std::stringstream text;
    text << std::ifstream(entry.path()).rdbuf();
    for (char32_t c : Utf8ToUtf32(text.str())) {
      if (c < 0x80 || Invisible(c)) continue;
      TTF_Font* face = fonts.Get(DrawnWithLatinFace(c), 36);
      ASSERT_TRUE(face);
      if (!TTF_GlyphIsProvided32(face, c)) missing.insert(c);
    }
  }
  std::ostringstream shown;
  for (char32_t c : missing) shown << std::hex << "U+" << static_cast<unsigned>(c) << " ";
  EXPECT_TRUE(missing.empty()) << shown.str();
}

}  // namespace
}  // namespace engine::sdl
