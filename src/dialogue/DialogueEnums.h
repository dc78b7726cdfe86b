#pragma once

#include <cstdint>
#include <string_view>

// Values are stored in saved dialogue assets by name, but the numbers are fixed too: code
// compares ranges (the rajab_ expressions start at 6).
enum class Character : int32_t {
  Rahim = 0,
  Rahmat = 1,
  Rajab = 2,
  Mash_Ramezoon = 3,
  HassanKhole = 4,
  KhaleHanna = 5,
  Maryam = 6,
  Reza = 7,
  Mozaffar = 8,
  Hashem = 9,
  Mash_Ghorboon = 10,
  Saeed = 11,
  Felafeli = 12,
  Rahim_Fanoos = 13,
  Rajab_Fanoos = 14,
};

enum class Direction : int32_t { Left = 0, Right = 1 };

enum class FaceState : int32_t {
  Idle = 0,
  Asabani = 1,
  Narahat = 2,
  Khoshhal = 3,
  Tajob = 4,
  Tars = 5,
  rajab_Idle = 6,
  rajab_Asabani = 7,
  rajab_Narahat = 8,
  rajab_Khoshhal = 9,
  rajab_Tajob = 10,
};

// Name of the portrait skeleton resource of a speaker; the lantern variants share the
// figure of their ordinary character. Empty for a value outside the enumeration.
constexpr std::string_view PortraitResource(Character c) {
  switch (c) {
    case Character::Rahim:
    case Character::Rahim_Fanoos:
      return "rahim_SkeletonData";
    case Character::Rahmat:
      return "rahmat_SkeletonData";
    case Character::Rajab:
    case Character::Rajab_Fanoos:
      return "rajab_SkeletonData";
    case Character::Mash_Ramezoon:
      return "mashRamezoon_SkeletonData";
    case Character::HassanKhole:
      return "hasanKhole_SkeletonData";
    case Character::KhaleHanna:
      return "khaleHana_SkeletonData";
    case Character::Maryam:
      return "nazaninIstade-final_SkeletonData";
    case Character::Reza:
      return "reza_SkeletonData";
    case Character::Mozaffar:
      return "mozafar_SkeletonData";
    case Character::Hashem:
      return "hashem_SkeletonData";
    case Character::Mash_Ghorboon:
      return "mashGhorbon_SkeletonData";
    case Character::Saeed:
      return "saeed_SkeletonData";
    case Character::Felafeli:
      return "felafeli_SkeletonData";
  }
  return {};
}
