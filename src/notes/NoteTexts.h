#pragma once

#include <string>
#include <vector>

// All note texts in reading order: the n-th note found shows the n-th text.
struct NoteTexts {
  std::vector<std::string> noteTexts;
};
