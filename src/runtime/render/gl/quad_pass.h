#pragma once

#include <optional>

#include "runtime/render/gl/texture_cache.h"
#include "runtime/render/quad_batcher.h"
#include "runtime/render/world_list.h"

namespace runtime::gl {

/// Draws the quads of canvases and sheets, blended in their order.
class QuadPass {
 public:
  QuadPass();

  /// Returns the number of draw calls that it took.
  int Draw(std::span<const DrawQuad> quads, const Matrix4& toClip, TextureCache& textures);
  /// Draws a run of sheets, whose quads are in `quads`, as one: their corners are moved into the world, so
  /// that they take as few draw calls as their quads allow. Returns how many calls it took.
  int DrawSheets(std::span<const WorldItem> sheets, std::span<const DrawQuad> quads,
                 const Matrix4& worldToClip, TextureCache& textures);

 private:
  int drawBatches(const Matrix4& toClip, TextureCache& textures);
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
