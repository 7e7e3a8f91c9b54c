#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/text/text_style.h"

namespace runtime {
class FontFace;
}

/// The installed fonts. Faces live until the runtime ends. A family that is not installed, or a file that
/// cannot be read, is logged once and another font takes its place.
namespace runtime::Fonts {

/// Null only when the system has no usable font at all.
FontFace* Primary(const FontSpec& font);
/// The font itself when it has the character, else the most similar one that does.
FontFace* FaceFor(const FontSpec& font, char32_t character);

struct IconGlyph {
  FontFace* face = nullptr;
  std::uint32_t id = 0;

  explicit operator bool() const { return id != 0; }
};

/// A Material icon by its name, such as "arrow_back". Tests false when there is no such icon.
IconGlyph Icon(std::string_view name);

}  // namespace runtime::Fonts
