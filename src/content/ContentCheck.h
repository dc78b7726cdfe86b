#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "content/ContentLoader.h"

namespace content {

// Why a picture file cannot be decoded, or empty when it can. Decoding is the front end's;
// without a decoder pictures are only looked for.
using PictureDecoder = std::function<std::string(const std::filesystem::path&)>;

// Loader errors and story checks of an already loaded folder, in one list.
Diagnostics CheckContent(const LoadedContent& loaded, const PictureDecoder& decode = {});

}  // namespace content

// Loads the content folder `dir`, runs every check and prints each finding as one line.
// Returns 0 when nothing is wrong (warnings allowed), 1 otherwise.
int RunContentCheck(const std::filesystem::path& dir, std::ostream& out,
                    const content::PictureDecoder& decode = {});
