#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/ComponentEntry.h"
#include "content/ReadContext.h"

namespace content {

// The objects of one scene file by name, as written, so that a reference can be checked for
// what the named object holds.
using ObjectNames = std::map<std::string, const JsonValue*, std::less<>>;

// A scene object's "components": each checked against its type's schema; object fields must
// name objects of the same file (`names`).
bool ReadComponents(ReadContext& ctx, const JsonValue& v, const std::string& ptr,
                    const ObjectNames& names, std::vector<ComponentEntry>& out);
// A scene object's "widget": {"size": [w, h], "color": ..., "text": "...", "button": true}.
bool ReadWidget(ReadContext& ctx, const JsonValue& v, const std::string& ptr, WidgetEntry& out);

}  // namespace content
