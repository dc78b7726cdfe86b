#pragma once

#include <string>

// How values read in the game's log lines: booleans as "True"/"False", numbers in the
// shortest decimal that reads back the same (2.5 → "2.5", 3 → "3").
std::string LogText(bool value);
std::string LogText(int value);
std::string LogText(float value);
std::string LogText(double value);
