/*
 * Maps enumeration values to the spellings used in content, through one template specialisation
 * per enumeration. The primary template is only declared, so using it with an enumeration that has
 * no specialisation fails to compile. A name's position in its array stands for the enumerator's
 * value, so reordering or inserting enumerators means changing the array in step.
 */
#pragma once

#include <array>
#include <string_view>

#include "dialogue/DialogueEnums.h"
#include "fastfood/Category.h"
#include "quests/QuestType.h"

namespace content {

// Names of each enumeration as authors write them, indexed by value.
template <typename E>
struct EnumNames;

template <>
struct EnumNames<QuestType> {
  // The stated length catches a surplus name at compile time but not a missing one, which would
  // leave an empty string at the end.
  static constexpr std::array<std::string_view, 5> names = {"None", "Enter", "Buy", "Investigate",
                                                            "Speak"};
};

template <>
struct EnumNames<Character> {
  static constexpr std::array<std::string_view, 15> names = {
      "Rahim",         "Rahmat", "Rajab",    "Mash_Ramezoon", "HassanKhole",
      "KhaleHanna",    "Maryam", "Reza",     "Mozaffar",      "Hashem",
      "Mash_Ghorboon", "Saeed",  "Felafeli", "Rahim_Fanoos",  "Rajab_Fanoos"};
};

template <>
struct EnumNames<Direction> {
  static constexpr std::array<std::string_view, 2> names = {"Left", "Right"};
};

template <>
struct EnumNames<FaceState> {
  static constexpr std::array<std::string_view, 11> names = {
      "Idle",       "Asabani",       "Narahat",       "Khoshhal",       "Tajob",      "Tars",
      "rajab_Idle", "rajab_Asabani", "rajab_Narahat", "rajab_Khoshhal", "rajab_Tajob"};
};

template <>
struct EnumNames<FastFood::Category::Type> {
  static constexpr std::array<std::string_view, 5> names = {"Cake", "Chips", "Cigar", "Soda",
                                                            "TeaCoffee"};
};

}  // namespace content
