/*
 * Writes small files to the temporary directory and compares the decoder's problem text for a
 * valid picture, plain garbage and a cut-off SVG.
 */
#include "platform/sdl/PictureDecoder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/sdl/FrontEnd.h"

namespace engine::sdl {
namespace {

TEST(PictureDecoder, TellsAPictureFromWhatOnlyLooksLikeOne) {
  SdlSession session{true};  // SDL keeps its error texts until it quits
  struct Case {
    const char* text;
    const char* problem;
  };
  // The process id keeps test processes running side by side from overwriting each other's file.
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("town-picture-" + std::to_string(getpid()) + ".svg");
  for (const Case& c : {
           Case{"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">"
                "<rect width=\"4\" height=\"4\" fill=\"red\"/></svg>",
                ""},
           Case{"garbage", "Unsupported image format"},
           Case{"<svg xmlns=\"http://www.w3.org/2000/svg\"><rect", "Couldn't parse SVG image"},
       }) {
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // it is read.
    std::ofstream(file) << c.text;
    EXPECT_EQ(PictureProblem(file), c.problem) << c.text;
  }
  std::filesystem::remove(file);
  EXPECT_NE(PictureProblem("/nonexistent/picture.svg"), "");
}

}  // namespace
}  // namespace engine::sdl
