// Laying out one dialogue line as the window does (`TextPainter::Fits`: direction runs,
// shaping, wrapping in the dialogue box's width) against its floor: FriBidi's levels for the
// line plus one HarfBuzz shape of the whole line with the same face. Lines of 10, 20, 40 and 80
// words, in paired interleaved rounds; `per_floor` is the ratio, `us` the time of one layout.
#include <benchmark/benchmark.h>
#include <fribidi.h>
#include <hb.h>

#include <string>
#include <vector>

#include "PairedRounds.h"
#include "platform/Log.h"
#include "platform/Unicode.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/TextPainter.h"
#include "text/PersianCorpus.h"

namespace {

using engine::sdl::FontSet;

constexpr int kPixelSize = 40;
constexpr int kBoxWidth = 1400;

// `words` words of made-up Persian on one line.
std::u32string Line(int words) {
  std::u32string line;
  int count = 0;
  for (const std::u16string& piece : PersianCorpus(64 * 1024)) {
    for (size_t begin = 0; begin < piece.size() && count < words;) {
      size_t end = piece.find(u' ', begin);
      if (end == std::u16string::npos) end = piece.size();
      if (end > begin) {
        if (!line.empty()) line += U' ';
        line.append(piece.begin() + static_cast<long>(begin),
                    piece.begin() + static_cast<long>(end));
        ++count;
      }
      begin = end + 1;
    }
    if (count == words) break;
  }
  return line;
}

// The floor: what any layout of the line must do at least once.
class Floor {
 public:
  Floor() {
    hb_blob_t* blob = hb_blob_create_from_file(FontSet::kArabicFace);
    face_ = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    font_ = hb_font_create(face_);
    hb_font_set_scale(font_, kPixelSize * 64, kPixelSize * 64);
    buffer_ = hb_buffer_create();
  }
  ~Floor() {
    hb_buffer_destroy(buffer_);
    hb_font_destroy(font_);
    hb_face_destroy(face_);
  }
  void LayOut(const std::u32string& line) {
    const auto n = static_cast<FriBidiStrIndex>(line.size());
    const auto* chars = reinterpret_cast<const FriBidiChar*>(line.data());
    types_.resize(line.size());
    brackets_.resize(line.size());
    levels_.resize(line.size());
    fribidi_get_bidi_types(chars, n, types_.data());
    fribidi_get_bracket_types(chars, n, types_.data(), brackets_.data());
    FriBidiParType base = FRIBIDI_PAR_RTL;
    benchmark::DoNotOptimize(fribidi_get_par_embedding_levels_ex(types_.data(), brackets_.data(), n,
                                                                 &base, levels_.data()));
    hb_buffer_clear_contents(buffer_);
    hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(line.data()), n, 0, n);
    hb_buffer_guess_segment_properties(buffer_);
    hb_shape(font_, buffer_, nullptr, 0);
    benchmark::DoNotOptimize(hb_buffer_get_length(buffer_));
  }

 private:
  hb_face_t* face_;
  hb_font_t* font_;
  hb_buffer_t* buffer_;
  std::vector<FriBidiCharType> types_;
  std::vector<FriBidiBracketType> brackets_;
  std::vector<FriBidiLevel> levels_;
};

void BM_DialogueLineLayout(benchmark::State& state) {
  engine::sdl::SdlSession sdl(true);
  engine::Log log{false, false};
  FontSet fonts(log);
  engine::sdl::TextPainter painter(nullptr, fonts);
  if (!sdl.ok() || !fonts.Get(false, kPixelSize)) {
    state.SkipWithError("no fonts");
    return;
  }
  const std::u32string line = Line(static_cast<int>(state.range(0)));
  const std::string utf8 = engine::Utf32ToUtf8(line);
  // Tall enough for every line: the whole text is laid out.
  const engine::sdl::TextStyle style{kPixelSize, kBoxWidth, engine::TextAlignment::Right, true,
                                     100000};
  Floor floor;
  std::vector<double> medians;
  for (auto _ : state) {
    medians = PairedMedians(
        {[&] { benchmark::DoNotOptimize(painter.Fits(utf8, style)); }, [&] { floor.LayOut(line); }},
        31, 20);
  }
  state.counters["letters"] = static_cast<double>(line.size());
  state.counters["us"] = medians[0] * 1e6;
  state.counters["floor_us"] = medians[1] * 1e6;
  state.counters["per_floor"] = medians[0] / medians[1];
}
BENCHMARK(BM_DialogueLineLayout)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
