#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "content/ContentLoader.h"
#include "content/TextBox.h"

namespace content {

// What the front end lends the checker so that it sees what the player would. Without them
// pictures are only looked for and texts only bounded.
struct CheckTools {
  // Why a picture file cannot be decoded, or empty when it can.
  std::function<std::string(const std::filesystem::path&)> pictureProblem;
  // Whether a right-to-left text shows whole in the box, set as the interface sets it.
  std::function<bool(std::string_view text, const TextBox& box)> textFits;
};

// Loader errors and story checks of an already loaded folder, in one list.
Diagnostics CheckContent(const LoadedContent& loaded, const CheckTools& tools = {});

}  // namespace content

// Loads the content folder `dir`, runs every check and prints each finding as one line.
// Returns 0 when nothing is wrong (warnings allowed), 1 otherwise.
int RunContentCheck(const std::filesystem::path& dir, std::ostream& out,
                    const content::CheckTools& tools = {});
