#pragma once

#include <vector>

#include "runtime/ui/draw_list.h"

namespace runtime {

class Material;
class Mesh;

/// Where something stands in the order of drawing: by `order`, and then by its depth from the camera.
struct DrawRank {
  int order = 0;
  float depth = 0;
};

struct SurfaceDraw {
  const Mesh* mesh = nullptr;
  std::size_t submesh = 0;
  const Material* material = nullptr;
  /// Added to the material's emission.
  Color glow{};
};

/// One submesh or, without a mesh, a run of the list's quads that lie in the local XY plane.
struct WorldItem {
  Matrix4 toWorld{1};
  DrawRank rank{};
  SurfaceDraw surface{};
  std::size_t firstQuad = 0;
  std::size_t quadCount = 0;
  /// Settles ties, so that equal ranks never flicker.
  std::size_t sequence = 0;

  bool IsOpaque() const;
};

/// What one camera sees. Keep one and clear it, so that its memory is reused.
class WorldList {
 public:
  void Clear();
  void AddSurface(const Matrix4& toWorld, DrawRank rank, const SurfaceDraw& surface);

  /// Add quads here, then place them with `AddSheet`.
  DrawList& Quads() { return sheets; }
  /// Stands all quads that were added since the last sheet in the world.
  void AddSheet(const Matrix4& toWorld, DrawRank rank);

  /// Opaque items from near to far, so that hidden pixels are never shaded; then the rest from far to near.
  const std::vector<WorldItem>& Sorted();

 private:
  std::vector<WorldItem> items;
  DrawList sheets;
  std::size_t placedQuads = 0;
};

/// A rounded rectangle whose edge fades out over `softness`, for sheets.
DrawQuad SoftQuad(Vector2 center, Vector2 size, float radius, float softness, Color color);

}  // namespace runtime
