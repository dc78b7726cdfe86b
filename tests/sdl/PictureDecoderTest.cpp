/*
 * Feeds small handmade files to PictureProblem and compares the message it returns, where an empty
 * one means the picture is accepted. The cases cover SVG and PNG content, sizes beyond the limit,
 * and paths that are not regular files. Each case is written to a temporary file, checked and
 * removed before the next.
 */
#include "platform/sdl/PictureDecoder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/sdl/FrontEnd.h"

namespace engine::sdl {
namespace {

// Builds only the start of a PNG, up to the end of the header fields, which is enough to declare
// any size without holding pixels.
std::string Png(uint32_t width, uint32_t height) {
  // The length is passed because the literal contains zero bytes, at which a plain C string would
  // end.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // PNG stores numbers with the highest byte first: 100000 becomes 00 01 86 a0.
  for (uint32_t side : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(side >> shift & 0xff);
  return bytes + std::string("\x08\x06\0\0\0", 5);
}

// Refused before decoding: what is not a picture, and a picture whose declared size would
// exhaust memory once decoded.
TEST(PictureDecoder, TellsAPictureFromWhatOnlyLooksLikeOne) {
  SdlSession session{true};  // SDL keeps its error texts until it quits
  struct Case {
    std::string bytes;
    const char* problem;
  };
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  // The process id keeps test processes running at the same time off each other's files.
  const std::string name = "town-picture-" + std::to_string(getpid());
  // Sizes in inches count 96 pixels each, so 100in gives 9600, above the limit of 8192.
  for (const Case& c : {
           Case{"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">"
                "<rect width=\"4\" height=\"4\" fill=\"red\"/></svg>",
                ""},
           Case{"garbage", "expected a PNG or SVG picture, found neither"},
           Case{"", "expected a PNG or SVG picture, found neither"},
           Case{Png(4, 4) + "garbage", "Error reading the PNG file."},
           Case{"<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"4\"/></svg>",
                "expected an SVG picture that declares its size (width and height, or a viewBox), "
                "found none"},
           Case{"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1e8\" height=\"1e8\"></svg>",
                "expected a picture of 1 to 8192 pixels a side, found 100000000x100000000"},
           Case{"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 9000 10\"></svg>",
                "expected a picture of 1 to 8192 pixels a side, found 9000x10"},
           Case{"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100in\" height=\"1in\"></svg>",
                "expected a picture of 1 to 8192 pixels a side, found 9600x96"},
           Case{Png(100000, 100000),
                "expected a picture of 1 to 8192 pixels a side, found 100000x100000"},
       }) {
    const std::filesystem::path file =
        folder / (name + (c.bytes.starts_with("\x89") ? ".png" : ".svg"));
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // they are read.
    std::ofstream(file, std::ios::binary) << c.bytes;
    EXPECT_EQ(PictureProblem(file), c.problem) << c.bytes;
    std::filesystem::remove(file);
  }
  const std::filesystem::path file = folder / (name + ".svg");
  // mkfifo fails on an existing name, so this relies on the loop having removed its .svg file.
  // Opening a FIFO that has no writer for reading would normally block.
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(PictureProblem(file), "expected a regular file, found a FIFO");  // and did not wait
  std::filesystem::remove(file);
  EXPECT_EQ(PictureProblem("/dev/zero"), "expected a regular file, found a device");
  // Only asks for some message, not a particular wording.
  EXPECT_NE(PictureProblem("/nonexistent/picture.svg"), "");
}

}  // namespace
}  // namespace engine::sdl
