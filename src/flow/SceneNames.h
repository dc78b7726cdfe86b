/*
 * Gives each scene name one spelling, shared by code that loads scenes and code that compares a
 * loaded scene's name, so the two cannot drift apart.
 */
#pragma once

#include <string_view>

namespace scenes {

inline constexpr std::string_view kStartup = "Startup";
inline constexpr std::string_view kMenu = "Menu";
inline constexpr std::string_view kGameplay = "Gameplay";
inline constexpr std::string_view kMarket = "Market";
inline constexpr std::string_view kHomeYard = "Home_Yard";
inline constexpr std::string_view kHomeInner = "Home_Inner";
inline constexpr std::string_view kYardAal = "Yard_Aal";
inline constexpr std::string_view kHomeAal = "Home_Aal";
inline constexpr std::string_view kStore = "Store";

}  // namespace scenes
