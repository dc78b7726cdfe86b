/*
 * Checks how names become audio clips and portrait data, using small files written into a
 * temporary content folder. Wav and Ogg build just enough of each format for a length to be read,
 * and the Content fixture lays out good, broken and out-of-bounds files around a Resources with
 * its own log. Loads that fail must give null and a single line in that log. Portraits live in a
 * separate TestWorld, so their warnings go to that world's log instead.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Log.h"
#include "platform/Portrait.h"
#include "platform/Resources.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using engine::ResourceKind;
using engine::Resources;

namespace {

// Writes the lowest byte first, as both formats store their numbers: 16000, or 0x3E80, becomes 80
// 3E 00 00.
void Put32(std::string& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A 16-bit mono PCM WAV of `seconds` at 8000 Hz, with a chunk before the data to step over.
std::string Wav(double seconds) {
  // Two bytes per sample: 1.5 seconds are 12000 samples and 24000 bytes.
  const uint32_t data = static_cast<uint32_t>(seconds * 8000) * 2;
  std::string b = "RIFF";
  // The size counts everything after this field: the WAVE tag, then the format, LIST and data
  // chunks with their 8-byte headers and the pad byte. For 1.5 seconds that is 4 + 24 + 12 + 24008
  // = 24048.
  Put32(b, 4 + (8 + 16) + (8 + 3 + 1) + (8 + data));
  b += "WAVEfmt ";
  Put32(b, 16);
  b += std::string("\x01\x00\x01\x00", 4);  // PCM, one channel
  Put32(b, 8000);
  Put32(b, 16000);                          // bytes per second
  b += std::string("\x02\x00\x10\x00", 4);  // block align, bits
  b += "LIST";
  Put32(b, 3);
  // The chunk declares 3 bytes but takes up 4, so a reader that forgets the pad byte misses the
  // data chunk. The explicit length keeps the zero byte, which would otherwise end the literal.
  b += std::string("abc\0", 4);  // odd size, padded
  b += "data";
  Put32(b, data);
  return b + std::string(data, '\0');
}

// The headers the length reader uses: the identification page with the rate, and a last page
// whose granule position counts the samples.
std::string Ogg(uint32_t rate, uint64_t samples) {
  // A 28-byte page header, the 7-byte packet mark and 5 bytes for version and channels put the
  // rate at offset 40.
  std::string b = "OggS" + std::string(24, '\0') + "\x01vorbis" + std::string(5, '\0');
  Put32(b, rate);
  b += std::string(40, '\x55');
  b += std::string("OggS\0\x04", 6);
  // The sample count is 64 bits wide, low half first. Length is count over rate: 132300 / 44100
  // gives 3 seconds.
  Put32(b, static_cast<uint32_t>(samples));
  Put32(b, static_cast<uint32_t>(samples >> 32));
  return b + std::string(13, '\0');
}

// A content folder of its own for each test.
struct Content : ::testing::Test {
  // Process id and test name keep tests that run at the same time out of each other's folders. The
  // root and the log are declared before the Resources built from them.
  fs::path root =
      fs::temp_directory_path() / ("town-resources-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  engine::Log log;
  Resources resources{root, log};

  Content() {
    for (const char* dir : {"audio/sfx", "portraits"}) fs::create_directories(root / dir);
    Write("audio/sfx/ring.wav", Wav(1.5));
    Write("audio/theme.ogg", Ogg(44100, 44100 * 3));
    Write("audio/broken.wav", "RIFF....WAVEjunk");
    Write("portraits/rahim_SkeletonData.json",
          R"({"animations": [{"name": "idle-adi", "picture": "rahim_idle", "blink": "rahim_shut"},
                             {"name": "1-idle-khande", "picture": "rahim_laugh"}]})");
    Write("portraits/bad_SkeletonData.json", R"({"animations": [{"name": "idle-adi"}]})");
    Write("portraits/standIn_SkeletonData.json", R"({"picture": "portraits/standIn"})");
    // A valid clip above the audio folder: a name that climbs out to it must fail for the name
    // itself, not for want of a file.
    Write("secret.wav", Wav(1));
  }
  ~Content() override { fs::remove_all(root); }
  void Write(const std::string& file, const std::string& bytes) {
    std::ofstream(root / file, std::ios::binary) << bytes;
  }
};

}  // namespace

TEST_F(Content, ClipsAreFoundByNameWithTheirLengthAndShared) {
  const auto ring = resources.LoadAudioClip("sfx/ring");
  ASSERT_TRUE(ring);
  EXPECT_DOUBLE_EQ(ring->length, 1.5);
  EXPECT_EQ(ring->path, root / "audio/sfx/ring.wav");
  // A second load gives the same object, not an equal copy.
  EXPECT_EQ(resources.LoadAudioClip("sfx/ring"), ring);
  const auto theme = resources.LoadAudioClip("theme");
  ASSERT_TRUE(theme);
  EXPECT_DOUBLE_EQ(theme->length, 3.0);
  EXPECT_TRUE(log.lines().empty());
  // A long stream with pages before its last: only the last one counts the whole length.
  const std::string earlier = std::string("OggS\0\0", 6) + std::string(8, '\x07');
  std::string stream = Ogg(44100, 44100 * 90);
  // Offset 60 lies in the filler after the rate, so the header stays whole. The inserted page
  // carries a nonsense sample count, and 300000 bytes of filler keep it far from the real last
  // page.
  stream.insert(60, earlier + std::string(300000, '\x55'));
  Write("audio/long.ogg", stream);
  const auto long_ = resources.LoadAudioClip("long");
  ASSERT_TRUE(long_);
  EXPECT_DOUBLE_EQ(long_->length, 90.0);
  // A last page with a long body starts far from the end.
  Write("audio/tail.ogg", Ogg(22050, 22050 * 4) + std::string(30000, '\x33'));
  const auto tail = resources.LoadAudioClip("tail");
  ASSERT_TRUE(tail);
  EXPECT_DOUBLE_EQ(tail->length, 4.0);
  TestWorld shipped;
  const auto footstep = shipped.resources.LoadAudioClip("sfx/footstep");
  ASSERT_TRUE(footstep);
  EXPECT_GT(footstep->length, 0);
}

TEST_F(Content, MissingOrUnreadableResourcesGiveNullAndOneClearLine) {
  EXPECT_FALSE(resources.LoadAudioClip("bell"));
  EXPECT_FALSE(resources.LoadAudioClip("broken"));
  EXPECT_FALSE(resources.LoadSkeletonData("bad_SkeletonData"));
  // Three failures, three lines: a missing file, a file that opens like a WAV but holds no usable
  // chunks, and an animation without a picture.
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(log.lines()[0].text,
            "Audio clip 'bell' not found: expected audio/bell.wav or .ogg in " + root.string());
  EXPECT_EQ(log.lines()[1].text, "Audio clip 'broken' (" + (root / "audio/broken.wav").string() +
                                     "): not a WAV or Ogg Vorbis file");
  EXPECT_EQ(log.lines()[2].text, "Skeleton data 'bad_SkeletonData' (" +
                                     (root / "portraits/bad_SkeletonData.json").string() +
                                     "): /animations/0/picture: expected a text");
}

TEST_F(Content, NamesThatCouldLeaveTheFolderAreRefused) {
  // Some of these, such as sfx//ring and ./sfx/ring, would stay inside the folder and lead to a
  // real clip; they are refused all the same, so a name has one plain spelling.
  for (const char* name : {"../secret", "sfx/../../secret", "/etc/passwd", "..", ".", "",
                           "sfx//ring", "sfx/", "./sfx/ring", "..\\secret", "C:secret"}) {
    SCOPED_TRACE(name);
    log.Clear();
    EXPECT_FALSE(resources.Exists(ResourceKind::Audio, name));
    EXPECT_FALSE(resources.LoadAudioClip(name));
    // The existence check and the load together leave one line, so just one of them reports the
    // refusal.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text,
              "Audio clip '" + std::string(name) +
                  "' refused: the name would reach outside the content folder");
  }
}

TEST_F(Content, APortraitKeepsItsFigureWhenALoadFailsOrAnAnimationIsUnknown) {
  TestWorld t;
  auto& portrait = t.world.CreateObject("portrait").AddComponent<engine::Portrait>();
  portrait.skeletonDataAsset = resources.LoadSkeletonData("rahim_SkeletonData");
  ASSERT_TRUE(portrait.skeletonDataAsset);
  portrait.Initialize(true);
  portrait.SetAnimation(0, "1-idle-khande", true);
  EXPECT_EQ(portrait.skeleton()->PictureFor(portrait.animationName()), "rahim_laugh");
  EXPECT_EQ(portrait.skeleton()->BlinkFor("1-idle-khande"), "");
  EXPECT_EQ(portrait.skeleton()->BlinkFor("idle-adi"), "rahim_shut");

  // An unknown animation is logged and the current one stays, so the portrait keeps a picture to
  // show.
  portrait.SetAnimation(0, "no-such-pose", false);
  EXPECT_EQ(portrait.animationName(), "1-idle-khande");
  EXPECT_TRUE(t.log.Contains("Portrait 'portrait' has no animation 'no-such-pose'"));

  // The load finds no such data and gives null; initializing with it must keep the earlier
  // skeleton and animation rather than clear them.
  portrait.skeletonDataAsset = resources.LoadSkeletonData("nobody_SkeletonData");
  portrait.Initialize(true);
  EXPECT_EQ(portrait.skeleton()->name, "rahim_SkeletonData");
  EXPECT_EQ(portrait.animationName(), "1-idle-khande");
}

TEST_F(Content, AStandInPortraitShowsItsOnePictureForEveryAnimation) {
  TestWorld t;
  auto& portrait = t.world.CreateObject("portrait").AddComponent<engine::Portrait>();
  portrait.skeletonDataAsset = resources.LoadSkeletonData("standIn_SkeletonData");
  ASSERT_TRUE(portrait.skeletonDataAsset);
  portrait.Initialize(true);
  // This data lists no animations, yet the name is accepted without a warning and leads to the one
  // picture.
  portrait.SetAnimation(0, "idle-adi", true);
  EXPECT_EQ(portrait.animationName(), "idle-adi");
  EXPECT_EQ(portrait.skeleton()->PictureFor("idle-adi"), "portraits/standIn");
  EXPECT_TRUE(t.resources.LoadSkeletonData("rahim_SkeletonData"));  // the shipped stand-ins
  EXPECT_TRUE(t.log.lines().empty());
}
