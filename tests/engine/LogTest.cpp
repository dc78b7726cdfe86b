/*
 * Checks that a log writes every line to its file but echoes only those at or above a chosen
 * level, and that a failed open reports its reason.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Flushes and rewinds first, because the stream was last written to and stands at its end.
std::string Contents(std::FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

TEST(Log, EchoesFromItsLevelAndFilesEveryLine) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("town-log-test-" + std::to_string(getpid()));
  std::FILE* echo = std::tmpfile();
  {
    // The inner block destroys the log before its file is read back. The echo stream remains the
    // test's to close.
    Log log(false, false);
    log.EchoTo(echo, LogLevel::Warning);
    std::string error;
    ASSERT_TRUE(log.WriteTo(file, error)) << error;
    log.Info("quests.Count  = 46");
    log.Warning("NO ADS !!! ");
    log.Error("broken");
  }
  EXPECT_EQ(Contents(echo), "warning: NO ADS !!! \nerror: broken\n");
  std::ifstream in(file);
  std::ostringstream written;
  written << in.rdbuf();
  EXPECT_EQ(written.str(), "quests.Count  = 46\nwarning: NO ADS !!! \nerror: broken\n");
  std::fclose(echo);
  std::filesystem::remove(file);
}

TEST(Log, AFileThatCannotBeOpenedSaysWhy) {
  Log log;
  std::string error;
  EXPECT_FALSE(log.WriteTo("/nonexistent/folder/town.log", error));
  EXPECT_EQ(error, "No such file or directory");
}

}  // namespace
}  // namespace engine
