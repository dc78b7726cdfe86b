#pragma once

#include "content/Content.h"
#include "platform/Scene.h"

class HistoryPage;

// The dialogue history over the whole screen, hidden until it is opened; its texts are those
// of content/scenes/history.json.
HistoryPage& BuildHistoryPage(engine::Scene& scene, const content::Content& content);
