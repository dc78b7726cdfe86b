#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "content/ContentLoader.h"
#include "content/ReadContext.h"
#include "content/Readers.h"

// Arbitrary bytes as one content file of a kind, read against the shipped content so that
// its ids resolve as in the game. Nothing may crash, a file that does not parse must say why,
// and every finding is one line about that file.
template <typename Read>
int FuzzContentFile(const uint8_t* data, size_t size, Read read) {
  static const content::LoadedContent shipped = content::LoadContent(TOWN_CONTENT_DIR);
  static constexpr std::string_view kFile = "fuzzed.json";
  content::Diagnostics found;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const content::JsonDocument doc = content::ParseJson(text, std::string(kFile), found);
  if (doc.parsed) {
    content::ReadContext ctx(doc.file, found, *shipped.content);
    read(ctx, doc.root);
  } else {
    Require(content::HasErrors(found));
  }
  for (const content::Diagnostic& finding : found) {
    Require(finding.file == kFile);
    Require(finding.ToString().find('\n') == std::string::npos);
  }
  return 0;
}
