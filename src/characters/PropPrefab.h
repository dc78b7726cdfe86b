#pragma once

#include "characters/PropTemplate.h"
#include "platform/World.h"

// A template that builds a quest prop: its picture at its scale.
engine::Prefab PropFromTemplate(const PropTemplate& prop);
