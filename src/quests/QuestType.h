#pragma once

#include <cstdint>

// Which quest button the quest place shows; values are fixed.
enum class QuestType : int32_t { None = 0, Enter = 1, Buy = 2, Investigate = 3, Speak = 4 };
