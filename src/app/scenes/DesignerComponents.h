#pragma once

#include "app/scenes/SceneParts.h"

// Attaches the designers' components that the scene file lists on its objects ("components"),
// with their references resolved by object name in this scene. Objects the builder has not
// made yet are made first. Call it last in a builder.
void AttachDesignerComponents(const SceneParts& parts);
