/*
 * Turns a text role into a font, a size and a third factor, and defines the markup styles by name.
 * Both draw on the two font families below, so a change of face is made once for roles and markup
 * alike.
 */
#include "theme/tokens.h"

#include "runtime/text/markup.h"
#include "theme/palette.h"

namespace theme {
namespace {

using runtime::FontSpec;

constexpr const char* kTitleFamily = "Vollkorn";
constexpr const char* kTextFamily = "Inter";

}  // namespace

runtime::TextStyle StyleOf(TextRole role) {
  switch (role) {
    case TextRole::Display:
      return {{kTitleFamily, FontSpec::kSemiBold}, 64, 1.15F};
    case TextRole::Title:
      return {{kTitleFamily, FontSpec::kSemiBold}, 34, 1.2F};
    case TextRole::Heading:
      return {{kTitleFamily, FontSpec::kSemiBold}, 20, 1.3F};
    case TextRole::Lead:
      return {{kTextFamily}, 20, 1.45F};
    case TextRole::Strong:
      return {{kTextFamily, FontSpec::kSemiBold}, 16, 1.375F};
    case TextRole::Caption:
      return {{kTextFamily}, 14, 1.4F};
    // Leaves the switch for the return below it, which also serves a value outside the
    // enumeration, so no path ends without a style.
    case TextRole::Body:
      break;
  }
  return {{kTextFamily}, 16, 1.45F};
}

void DefineMarkupStyles() {
  using runtime::DefineMarkupStyle;
  DefineMarkupStyle("H1", {.family = kTitleFamily, .weight = FontSpec::kSemiBold, .sizeFactor = 1.6F});
  DefineMarkupStyle("H2", {.family = kTitleFamily, .weight = FontSpec::kSemiBold, .sizeFactor = 1.25F});
  // The sea edition's, in the face of the text around them.
  DefineMarkupStyle("H1Space", {.sizeFactor = 1.6F});
  DefineMarkupStyle("H2Space", {.sizeFactor = 1.25F});
  // These four set a colour and nothing else.
  DefineMarkupStyle("muted", {.color = kLodge.muted});
  DefineMarkupStyle("accent", {.color = kLodge.accent});
  DefineMarkupStyle("good", {.color = kLodge.good});
  DefineMarkupStyle("bad", {.color = kLodge.bad});
}

}  // namespace theme
