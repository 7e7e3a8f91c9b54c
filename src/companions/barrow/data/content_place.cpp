/*
 * Checks several text keys in one call, and an icon's name against the runtime's icon font,
 * failing at this place.
 */
#include "companions/barrow/data/content_place.h"

#include "runtime/text/fonts.h"

namespace barrow {

void ContentPlace::RequireTexts(std::initializer_list<std::string_view> keys) const {
  for (const std::string_view key : keys) {
    RequireText(key);
  }
}

void ContentPlace::RequireIcon(std::string_view name) const {
  if (!runtime::Fonts::Icon(name)) Fail(fmt::format("There is no icon \"{}\".", name));
}

}  // namespace barrow
