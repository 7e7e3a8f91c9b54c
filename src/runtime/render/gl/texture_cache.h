#pragma once

#include <vector>

#include "runtime/assets/texture.h"
#include "runtime/render/gl/gl_object.h"

namespace runtime::gl {

enum class Sampling {
  /// At about its own size.
  Direct,
  /// Through mipmaps.
  Reduced,
  /// Through mipmaps, and repeating beyond its edges.
  Tiled,
};

/// Keeps the driver's copies of textures up to date. The copies are multiplied by their alpha, so that
/// filtering never draws a fringe of the colour of invisible pixels.
class TextureCache {
 public:
  TextureCache();

  void Bind(const Texture& texture, Sampling sampling);
  void EndPicture() { copies.EndPicture(); }

 private:
  struct Copy {
    Handle texture{Handle::Kind::Texture};
    std::uint64_t revision = 0;
    std::uint64_t mipmapRevision = 0;
  };

  static void upload(const Texture& texture, std::uint64_t seenRevision);

  CopyCache<Copy> copies;
  std::vector<Handle> samplers;
};

}  // namespace runtime::gl
