#pragma once

#include <string_view>

#include "runtime/assets/texture.h"
#include "runtime/maths/geometry.h"
#include "runtime/text/text_layout.h"

namespace runtime {

/// Text to be lettered onto a picture. All lengths are that picture's pixels.
struct Lettering {
  TextStyle style{};
  Color color = Color::White();
  Vector2 topLeft{};
  Vector2 size{};
  /// (0, 0) is the top left of the area, (1, 1) its bottom right.
  Vector2 alignment{0.5F, 0.5F};
};

/// Paints markup onto a texture, as the title onto a box cover. The text wraps, and shrinks until it fits.
void DrawText(Texture& target, std::string_view markup, const Lettering& lettering);

}  // namespace runtime
