#pragma once

#include <string>
#include <string_view>

#include "runtime/assets/sprite.h"

namespace runtime {

/// Reads PNG, JPEG or SVG. Null when the bytes are none of these, are damaged or are too large.
TexturePtr DecodeImage(std::string_view bytes);
/// Like `DecodeImage`, but SVG art stays a drawing that is painted at the size shown. Its root element may
/// give the slicing margins as `data-border="left bottom right top"`.
SpritePtr DecodeSprite(std::string name, std::string_view bytes);

std::string EncodePng(const Texture& texture);

}  // namespace runtime
