#pragma once

#include <optional>

#include "runtime/render/gl/texture_cache.h"
#include "runtime/render/quad_batcher.h"

namespace runtime::gl {

/// Draws the quads of canvases and sheets, blended in their order.
class QuadPass {
 public:
  QuadPass();

  /// Returns the number of draw calls that it took.
  int Draw(std::span<const DrawQuad> quads, const Matrix4& toClip, TextureCache& textures);

 private:
  const Program& programFor(const Batch& batch);

  /// Each is compiled when first drawn with: the first picture waits for what it needs and no more.
  std::optional<Program> plain;
  std::optional<Program> picture;
  std::optional<Program> shaped;
  std::optional<Program> textured;
  Geometry geometry;
  QuadBatcher batcher;
};

}  // namespace runtime::gl
