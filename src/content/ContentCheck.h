#pragma once

#include <filesystem>
#include <ostream>

#include "content/ContentLoader.h"

namespace content {

// Loader errors and story checks of an already loaded folder, in one list.
Diagnostics CheckContent(const LoadedContent& loaded);

}  // namespace content

// Loads the content folder `dir`, runs every check and prints each finding as one line.
// Returns 0 when nothing is wrong (warnings allowed), 1 otherwise.
int RunContentCheck(const std::filesystem::path& dir, std::ostream& out);
