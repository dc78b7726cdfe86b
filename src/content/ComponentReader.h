#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/ComponentEntry.h"
#include "content/ReadContext.h"

namespace content {

using ObjectNames = std::set<std::string, std::less<>>;

// A scene object's "components": each checked against its type's schema; object fields must
// name objects of the same file (`names`).
bool ReadComponents(ReadContext& ctx, const JsonValue& v, const std::string& ptr,
                    const ObjectNames& names, std::vector<ComponentEntry>& out);
// A scene object's "widget": {"size": [w, h], "color": ..., "text": "...", "button": true}.
bool ReadWidget(ReadContext& ctx, const JsonValue& v, const std::string& ptr, WidgetEntry& out);

}  // namespace content
