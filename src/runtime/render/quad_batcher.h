#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "runtime/ui/draw_list.h"

namespace runtime {

/// A corner as the graphics driver reads it. Colours are multiplied by their alpha.
struct BatchVertex {
  /// In the world, or on the screen with z = 0.
  Vector3 position;
  Vector2 uv;
  Color color;
  Vector2 boxPoint;
  /// The half size, the radius and 1 / softness of the rounded box.
  Vector4 box;
  /// The border's width, and 1 when the texture applies or else 0.
  Vector2 style;
  Color borderColor;
};

/// Triangles that one draw call can take.
struct Batch {
  const Texture* texture = nullptr;
  /// The texture is shown so much smaller than it is that it needs mipmaps.
  bool reduced = false;
  /// Colour and picture without a rounded box or border to cut out, which is far cheaper to fill.
  bool plain = false;
  std::size_t firstIndex = 0;
  std::size_t indexCount = 0;
};

/// Turns quads into clipped triangles, in as few batches as their order allows. A large upright quad leaves
/// out what a later opaque quad of the same list paints over, and fills the middle of its rounded box, where
/// the colour is plain, as cheaply as a plain quad.
class QuadBatcher {
 public:
  void Clear();
  /// Quads of the screen, after those added before: a batch runs on into them where their order allows.
  void Add(std::span<const DrawQuad> quads);
  /// Quads that lie in the XY plane of `toWorld`. They are clipped there, and their corners then moved into
  /// the world. A batch of an earlier sheet runs on into them only where they look the same.
  void Add(std::span<const DrawQuad> quads, const Matrix4& toWorld);

  std::span<const BatchVertex> Vertices() const { return vertices; }
  std::span<const std::uint32_t> Indices() const { return indices; }
  std::span<const Batch> Batches() const { return batches; }

 private:
  Batch& batchFor(const DrawQuad& quad, bool plain);
  void addPolygon(const DrawQuad& quad, std::span<const DrawVertex> corners, bool plain);
  /// Whether the quad was worth cutting into pieces, and was.
  bool addInPieces(const DrawQuad& quad, std::size_t index);
  /// The part of `outer` that lies outside `hole`; `hole` within `outer`.
  void addFrame(const DrawQuad& quad, const Rect& outer, const Rect& hole, bool plain);

  /// The whole pixels that a quad of the list being added paints over in opaque colour, after its index.
  std::vector<std::pair<std::size_t, Rect>> covers;

  std::vector<BatchVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  /// Where the quads of the sheet that is being added begin in `indices`.
  std::size_t sheetStart = 0;
};

}  // namespace runtime
