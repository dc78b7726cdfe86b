// Letter shaping of ~1 MB of Persian prose, one call per ~60-unit line: our DisplayPersianText
// against FriBidi's whole visual pass (fribidi_log2vis) and against its joining and shaping
// alone. Prints ns per code unit and the ratios at the end, and the heap allocations per line.
#include <benchmark/benchmark.h>
#include <fribidi.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "text/PersianChar.h"
#include "text/PersianCorpus.h"

// Every allocation of the program is counted; the benchmarks read the count around their loops.
namespace {
size_t allocations = 0;
}  // namespace

// None inlined: seen through, memory from malloc() freed by `delete` looks mismatched to the
// compiler.
[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, size_t) noexcept {
  std::free(p);
}

namespace {

constexpr size_t kCorpusUnits = 512 * 1024;  // 1 MB as UTF-16

struct Corpus {
  std::vector<std::u16string> lines = PersianCorpus(kCorpusUnits);
  std::vector<std::vector<FriBidiChar>> wide;  // FriBidi's input, converted before timing
  size_t units = 0;
  size_t longest = 0;

  Corpus() {
    for (const std::u16string& line : lines) {
      wide.emplace_back(line.begin(), line.end());  // the corpus has no surrogate pairs
      units += line.size();
      longest = std::max(longest, line.size());
    }
  }
};

const Corpus& TheCorpus() {
  static const Corpus corpus;
  return corpus;
}

// `allocated`: the allocations counted over the state's loop.
void CountUnits(benchmark::State& state, size_t allocated = 0) {
  state.counters["units"] = static_cast<double>(TheCorpus().units);
  state.counters["allocs_per_line"] = static_cast<double>(allocated) /
                                      static_cast<double>(state.iterations()) /
                                      static_cast<double>(TheCorpus().lines.size());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * TheCorpus().units));
}

void BM_DisplayPersianText(benchmark::State& state) {
  const PersianChar shaper;
  const Corpus& corpus = TheCorpus();
  const size_t before = allocations;
  for (auto _ : state) {
    for (const std::u16string& line : corpus.lines) {
      benchmark::DoNotOptimize(shaper.DisplayPersianText(line));
    }
  }
  CountUnits(state, allocations - before);
}

// The same, into one buffer kept from line to line.
void BM_DisplayPersianTextInto(benchmark::State& state) {
  const PersianChar shaper;
  const Corpus& corpus = TheCorpus();
  std::u16string out;
  const size_t before = allocations;
  for (auto _ : state) {
    for (const std::u16string& line : corpus.lines) {
      shaper.DisplayPersianText(line, out);
      benchmark::DoNotOptimize(out.data());
    }
  }
  CountUnits(state, allocations - before);
}

void BM_FriBidiLog2Vis(benchmark::State& state) {
  std::vector<FriBidiChar> out(TheCorpus().longest);
  for (auto _ : state) {
    for (const std::vector<FriBidiChar>& line : TheCorpus().wide) {
      FriBidiParType direction = FRIBIDI_PAR_RTL;
      benchmark::DoNotOptimize(fribidi_log2vis(line.data(),
                                               static_cast<FriBidiStrIndex>(line.size()),
                                               &direction, out.data(), nullptr, nullptr, nullptr));
      benchmark::ClobberMemory();
    }
  }
  CountUnits(state);
}

// The same steps as inside fribidi_log2vis, minus the bidi algorithm: every character is taken
// to be at the right-to-left level.
void BM_FriBidiJoiningShaping(benchmark::State& state) {
  const size_t longest = TheCorpus().longest;
  std::vector<FriBidiChar> text(longest);
  std::vector<FriBidiCharType> types(longest);
  std::vector<FriBidiJoiningType> joining(longest);
  std::vector<FriBidiArabicProp> props(longest);
  const std::vector<FriBidiLevel> levels(longest, 1);
  for (auto _ : state) {
    for (const std::vector<FriBidiChar>& line : TheCorpus().wide) {
      const auto len = static_cast<FriBidiStrIndex>(line.size());
      std::copy(line.begin(), line.end(), text.begin());
      fribidi_get_bidi_types(text.data(), len, types.data());
      fribidi_get_joining_types(text.data(), len, joining.data());
      std::copy(joining.begin(), joining.begin() + len, props.begin());
      fribidi_join_arabic(types.data(), len, levels.data(), props.data());
      fribidi_shape_arabic(FRIBIDI_FLAGS_ARABIC, levels.data(), len, props.data(), text.data());
      benchmark::ClobberMemory();
    }
  }
  CountUnits(state);
}

BENCHMARK(BM_DisplayPersianText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayPersianTextInto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FriBidiLog2Vis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FriBidiJoiningShaping)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per pass over the corpus, for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        nsPerPass[run.run_name.function_name] =
            run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations);
      }
    }
  }
  std::map<std::string, double> nsPerPass;
};

void PrintSummary(const std::map<std::string, double>& nsPerPass) {
  const double units = static_cast<double>(TheCorpus().units);
  std::printf("\n%zu lines, %zu code units\n", TheCorpus().lines.size(), TheCorpus().units);
  for (const auto& [name, ns] : nsPerPass)
    std::printf("%-26s %7.2f ns per code unit\n", name.c_str(), ns / units);
  const auto ours = nsPerPass.find("BM_DisplayPersianText");
  if (ours == nsPerPass.end()) return;
  for (const char* other : {"BM_FriBidiJoiningShaping", "BM_FriBidiLog2Vis"}) {
    if (const auto it = nsPerPass.find(other); it != nsPerPass.end())
      std::printf("%s / DisplayPersianText: %.1fx\n", other + 3, it->second / ours->second);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintSummary(reporter.nsPerPass);
  benchmark::Shutdown();
  return 0;
}
