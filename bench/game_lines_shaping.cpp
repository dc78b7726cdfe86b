// Our letter shaping (`DisplayPersianText`) on every line of the game's own dialogues against
// FriBidi's whole visual pass (fribidi_log2vis) on the same lines, in paired interleaved rounds;
// `per_fribidi` is the ratio. Set TOWN_CONTENT_DIR to read another content folder.
#include <benchmark/benchmark.h>
#include <fribidi.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PairedRounds.h"
#include "content/ContentLoader.h"
#include "platform/Unicode.h"
#include "text/PersianChar.h"

namespace {

// An empty variable counts as unset, so `TOWN_CONTENT_DIR= bench` still reads the folder compiled
// in through the macro of the same name.
const char* ContentDir() {
  const char* dir = std::getenv("TOWN_CONTENT_DIR");
  return dir && *dir ? dir : TOWN_CONTENT_DIR;
}

// Both forms of every line, UTF-16 for our shaper and 32-bit for FriBidi, are built before any
// timing, so neither side's figure includes a conversion.
void BM_GameDialogueLines(benchmark::State& state) {
  const content::LoadedContent loaded = content::LoadContent(ContentDir());
  if (!loaded.ok()) {
    state.SkipWithError("no content");
    return;
  }
  std::vector<std::u16string> lines;
  std::vector<std::vector<FriBidiChar>> wide;
  size_t units = 0, longest = 0;
  for (const auto& [id, dialogue] : loaded.content->dialogues) {
    for (const DialogueDetails& line : dialogue.dialogueDetails) {
      const std::u32string text = engine::Utf8ToUtf32(line.dialogueText);
      if (text.empty()) continue;
      lines.emplace_back(text.begin(), text.end());  // the lines keep to the first plane
      wide.emplace_back(text.begin(), text.end());
      units += text.size();
      // FriBidi writes as many characters as it reads, so the one shared output buffer must hold
      // the longest line.
      longest = std::max(longest, text.size());
    }
  }
  const PersianChar shaper;
  std::u16string out;
  std::vector<FriBidiChar> visual(longest);
  std::vector<double> medians;
  for (auto _ : state) {
    // One call is a pass over all the lines, so the medians are seconds per pass. With 41 rounds,
    // an odd number, the median is a round that was really measured, the 21st in order. The order
    // of the two subjects fixes the indexes below: 0 is ours, 1 is FriBidi.
    medians = PairedMedians({[&] {
                               for (const std::u16string& line : lines) {
                                 shaper.DisplayPersianText(line, out);
                                 benchmark::DoNotOptimize(out.data());
                               }
                             },
                             [&] {
                               for (const std::vector<FriBidiChar>& line : wide) {
                                 // FriBidi writes the direction it resolved back into this
                                 // variable, so each line must start from a new one.
                                 FriBidiParType direction = FRIBIDI_PAR_RTL;
                                 benchmark::DoNotOptimize(fribidi_log2vis(
                                     line.data(), static_cast<FriBidiStrIndex>(line.size()),
                                     &direction, visual.data(), nullptr, nullptr, nullptr));
                               }
                             }},
                            41, 20);
  }
  state.counters["lines"] = static_cast<double>(lines.size());
  state.counters["units"] = static_cast<double>(units);
  state.counters["ours_us"] = medians[0] * 1e6;
  state.counters["fribidi_us"] = medians[1] * 1e6;
  state.counters["per_fribidi"] = medians[0] / medians[1];
}
// The rounds are repeated inside PairedMedians; a second iteration would only replace the medians
// of the first.
BENCHMARK(BM_GameDialogueLines)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
