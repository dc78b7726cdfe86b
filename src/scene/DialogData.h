#pragma once

#include <string>

#include "platform/AudioClip.h"

// One message of the older dialogue box: its text, voice and picture.
struct DialogData {
  std::string message;
  engine::AudioClipPtr audioClip;
  std::string image;  // picture name; empty keeps the box's picture
};
