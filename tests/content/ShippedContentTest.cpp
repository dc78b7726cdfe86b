/*
 * Runs the content check on the directory TOWN_CONTENT_DIR names and demands exit code 0 and
 * output without warnings.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "content/ContentCheck.h"

namespace {

TEST(ShippedContent, PassesTheContentCheck) {
  const char* dir = std::getenv("TOWN_CONTENT_DIR");
  ASSERT_NE(dir, nullptr);
  std::ostringstream out;
  EXPECT_EQ(RunContentCheck(dir, out), 0) << out.str();
  EXPECT_EQ(out.str().find(": warning: "), std::string::npos) << out.str();
}

}  // namespace
