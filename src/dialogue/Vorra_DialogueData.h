#pragma once

#include <string>
#include <vector>

#include "dialogue/DialogueDetails.h"

// An authored dialogue asset. Callers always hand the dialogue manager a list of these.
struct Vorra_DialogueData {
  std::string id;
  std::vector<DialogueDetails> dialogueDetails;
};

// Ordered list of dialogue assets, pointing into the loaded content.
using DialogueList = std::vector<const Vorra_DialogueData*>;
