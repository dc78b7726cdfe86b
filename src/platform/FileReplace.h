#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Puts `bytes` under the name `file` whole or not at all: written to a temporary file beside it,
// synced, then renamed over it. On any failure (a full disk, say) the temporary file is removed,
// whatever stood under the name is left as it was, and `error` says why.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace engine
