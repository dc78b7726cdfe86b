#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "text/PersianChar.h"

namespace Quenno {

// Offers the game one shared PersianChar, for text shown in plain left-to-right widgets.
class PersianLang : public engine::Component {
 public:
  static PersianLang* Instance;

  // Ready from construction on, so a caller that reaches Instance before Start cannot fail.
  PersianChar convertor;

  std::u16string GetText(std::u16string_view text) const;
  // The pieces of text between dollar signs, last piece first, each ending in a line break.
  std::u16string GetLines(std::u16string_view text) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Quenno
