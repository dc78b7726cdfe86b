/*
 * Checks that a stored setting of the wrong type or outside its range gives way to a default,
 * which is also written back, with one log line for the loss. The volume test goes through a whole
 * town's startup and compares store, mixer and log; the whole number test calls CheckStoredSetting
 * directly on a bare store.
 */
#include "flow/StoredSetting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "flow/SceneNames.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "support/Town.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

int Warnings(const engine::Log& log) {
  int n = 0;
  for (const engine::LogLine& line : log.lines()) n += line.level == engine::LogLevel::Warning;
  return n;
}

// A stored volume the sliders could never have written plays as if the key were absent.
TEST(StoredVolume, AnOddValueReadsAsAbsentOnceAtLaunch) {
  struct Case {
    float stored;
    bool kept;
  };
  for (const Case c :
       {Case{std::nanf(""), false}, Case{2.0f, false}, Case{-0.25f, false}, Case{kInf, false},
        Case{-kInf, false}, Case{0.0f, true}, Case{0.5f, true}, Case{1.0f, true}}) {
    SCOPED_TRACE(c.stored);
    Town town;
    town.store.SetFloat("MusicVolume", c.stored);
    // This text is dropped in every case, so one warning is always due; a dropped music volume
    // makes it two.
    town.store.SetString("SFXVolume", "loud");
    town.Open(scenes::kStartup);
    const float expected = c.kept ? c.stored : 1.0f;
    // The fallback of -1 tells a default written back as 1 from a key that was merely removed.
    EXPECT_FLOAT_EQ(town.store.GetFloat("MusicVolume", -1), expected);
    EXPECT_NEAR(town.world.mixer().Gain("MusicVolume"), expected, 1e-4);
    EXPECT_FLOAT_EQ(town.store.GetFloat("SFXVolume", -1), 1.0f);
    EXPECT_EQ(Warnings(town.log), c.kept ? 1 : 2) << "one line per dropped value";
  }
}

TEST(StoredSetting, WholeNumbersOutsideTheirRangeOrOfAnotherTypeReadAsAbsent) {
  struct Case {
    const char* name;
    void (*store)(engine::Store&);
    int expected;
  };
  const Case cases[] = {
      {"absent", [](engine::Store&) {}, 7},
      {"in range", [](engine::Store& s) { s.SetInt("k", 2); }, 2},
      {"the lowest", [](engine::Store& s) { s.SetInt("k", 0); }, 0},
      {"too high", [](engine::Store& s) { s.SetInt("k", 4); }, 7},
      {"negative", [](engine::Store& s) { s.SetInt("k", std::numeric_limits<int>::min()); }, 7},
      {"a text", [](engine::Store& s) { s.SetString("k", "2"); }, 7},
      {"a float", [](engine::Store& s) { s.SetFloat("k", 2); }, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::MemoryStore store;
    engine::Log log;
    c.store(store);
    const bool held = store.HasKey("k");
    // The range is 0 to 3 and the default 7. As 7 lies outside the range, that answer can only be
    // the default.
    EXPECT_EQ(CheckStoredSetting(store, log, "k", 0, 3, 7), c.expected);
    const bool dropped = held && c.expected == 7;
    EXPECT_EQ(log.lines().size(), dropped ? 1u : 0u);
    if (dropped) {
      EXPECT_EQ(store.GetInt("k", -1), 7);
    }
    EXPECT_EQ(CheckStoredSetting(store, log, "k", 0, 3, 7), c.expected) << "now it is sound";
  }
}

}  // namespace
