/*
 * Measures text with HarfBuzz and draws nothing. The two faces are opened once, the fonts made
 * from them are kept by face and pixel size, and one buffer is reused for each shaping call, so
 * calls on the same shaper must not overlap.
 */
#include "platform/sdl/RunShaper.h"

#include <cmath>

#include "platform/sdl/FontSet.h"

namespace engine::sdl {
namespace {

hb_face_t* OpenFace(const char* file) {
  hb_blob_t* blob = hb_blob_create_from_file(file);
  hb_face_t* face = hb_face_create(blob, 0);
  // The face holds its own reference to the blob, so only ours is given up here.
  hb_blob_destroy(blob);
  return face;
}

}  // namespace

RunShaper::RunShaper()
    : faces_{OpenFace(FontSet::kArabicFace), OpenFace(FontSet::kLatinFace)},
      buffer_(hb_buffer_create()) {}

RunShaper::~RunShaper() {
  for (auto& [key, font] : fonts_) hb_font_destroy(font);
  for (hb_face_t* face : faces_) hb_face_destroy(face);
  hb_buffer_destroy(buffer_);
}

// The faces are drawn at one pixel per point: a scale of 64 units per pixel gives advances in
// the drawing's fixed point.
hb_font_t* RunShaper::Font(bool latin, int pixelSize) {
  const auto key = std::make_pair(latin, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // False picks index 0, the Arabic face, and true index 1, the Latin one: the order of the
  // constructor's list must stay.
  hb_font_t* font = hb_font_create(faces_[latin]);
  hb_font_set_scale(font, pixelSize * 64, pixelSize * 64);
  return fonts_[key] = font;
}

void RunShaper::Advances(std::u32string_view text, bool latin, bool rightToLeft, int pixelSize,
                         std::vector<float>& out) {
  const size_t first = out.size();
  out.resize(first + text.size(), 0.f);
  if (text.empty()) return;
  hb_buffer_clear_contents(buffer_);
  hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(text.data()),
                      static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
  hb_buffer_set_direction(buffer_, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer_, latin ? HB_SCRIPT_LATIN : HB_SCRIPT_ARABIC);
  // Fills in only what is still unset, such as the language.
  hb_buffer_guess_segment_properties(buffer_);
  hb_shape(Font(latin, pixelSize), buffer_, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
  // Right-to-left glyphs come in visual order; their cluster, an index into the text, puts each
  // advance back at its letter. An advance of 660 units is 10.3 pixels and counts as 10.
  const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer_, &count);
  // Hinted faces advance by whole pixels, glyph by glyph.
  for (unsigned i = 0; i < count; ++i)
    out[first + info[i].cluster] += std::round(static_cast<float>(position[i].x_advance) / 64.f);
}

}  // namespace engine::sdl
