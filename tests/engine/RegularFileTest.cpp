#include "platform/RegularFile.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The files of /proc say they are empty; read, they are not, and the bound still holds.
TEST(RegularFile, IsReadPastASizeThatLies) {
  std::string error;
  const std::optional<std::string> status = ReadRegularFile("/proc/self/status", 1 << 20, error);
  ASSERT_TRUE(status) << error;
  EXPECT_NE(status->find("Name:"), std::string::npos);
  EXPECT_FALSE(ReadRegularFile("/proc/self/status", 10, error));
  EXPECT_EQ(error, "expected a file of at most 10 bytes, found more");
}

TEST(RegularFile, SizesReadAsPeopleWriteThem) {
  EXPECT_EQ(ShownSize(1), "1 byte");
  EXPECT_EQ(ShownSize(1023), "1023 bytes");
  EXPECT_EQ(ShownSize(16u << 20), "16 MiB");
  EXPECT_EQ(ShownSize(3u << 29), "1.5 GiB");
}

}  // namespace
}  // namespace engine
