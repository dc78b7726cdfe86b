#pragma once

#include "content/Content.h"
#include "platform/Scene.h"

class SettingsPage;

// The settings page over the whole screen, hidden until it is opened; its texts are those of
// content/scenes/settings.json, whichever scene it is built in.
SettingsPage& BuildSettingsPage(engine::Scene& scene, const content::Content& content);
