#pragma once

#include <hb.h>

#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::sdl {

// How far each letter of a text advances, as the game's faces shape it, without drawing it:
// a paragraph is laid out from one shaping pass. Each face is read once and kept at each
// pixel size (its advances cached with it).
class RunShaper {
 public:
  RunShaper();
  ~RunShaper();
  RunShaper(const RunShaper&) = delete;
  RunShaper& operator=(const RunShaper&) = delete;

  // Appends one advance in pixels for each code unit of `text`, set in one face and one
  // direction: a cluster's whole advance goes to its first unit, the others get none.
  void Advances(std::u32string_view text, bool latin, bool rightToLeft, int pixelSize,
                std::vector<float>& out);

 private:
  hb_font_t* Font(bool latin, int pixelSize);

  hb_face_t* faces_[2];
  std::map<std::pair<bool, int>, hb_font_t*> fonts_;
  hb_buffer_t* buffer_;
};

}  // namespace engine::sdl
