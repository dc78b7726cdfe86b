#include <gtest/gtest.h>

#include "content/ContentFixture.h"
#include "content/ContentLoader.h"

namespace content {
namespace {

// A line without a clip of its own speaks voice/<dialogue id>_<line number> once the content
// has that clip, and stays silent while it has not; a named clip is never replaced.
TEST(SpokenLines, ALineWithoutAClipTakesTheVoiceMadeForIt) {
  testing::TempContent content;
  const auto clipOf = [&](const char* id, std::size_t line) {
    LoadedContent loaded = LoadContent(content.dir());
    return loaded.content->dialogues.at(id).dialogueDetails.at(line).dialogueClip;
  };
  EXPECT_EQ(clipOf("buy_before", 1), "");
  content.Write("audio/voice/buy_before_2.wav", "");
  content.Write("audio/voice/buy_before_1.wav", "");
  EXPECT_EQ(clipOf("buy_before", 1), "voice/buy_before_2");
  EXPECT_EQ(clipOf("buy_before", 0), "voice/line");
}

}  // namespace
}  // namespace content
