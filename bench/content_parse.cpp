// Reading content text into its tree: a one-line file of 60,000 fields (a hostile or
// machine-written file) against the shipped quest file, per byte, in the same run. Both
// should cost about the same per byte; the long line once cost 200 times more.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "content/JsonTree.h"

namespace {

std::string ShippedQuests() {
  std::ifstream in(std::string(TOWN_CONTENT_DIR) + "/quests.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string OneLongLine() {
  std::string text = "{";
  for (int i = 0; i < 60000; ++i) {
    if (i) text += ", ";
    text += "\"field" + std::to_string(i) + "\": \"\u0628\u0627\u063a\"";
  }
  return text + "}";
}

void Parse(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    content::Diagnostics out;
    content::JsonDocument doc = content::ParseJson(text, "bench.json", out);
    benchmark::DoNotOptimize(doc);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_ShippedQuests(benchmark::State& state) {
  Parse(state, ShippedQuests());
}
void BM_OneLineOf60000Fields(benchmark::State& state) {
  Parse(state, OneLongLine());
}

BENCHMARK(BM_ShippedQuests)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneLineOf60000Fields)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
