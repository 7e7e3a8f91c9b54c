#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "runtime/maths/geometry.h"

namespace runtime {

struct MeshVertex {
  Vector3 position{};
  Vector3 normal{};
  /// (0, 0) is the top left of the texture.
  Vector2 uv{};
};

/// Triangles in submeshes, each of which is drawn with a material of its own. A triangle is seen from the
/// side on which its corners run clockwise. A mesh never changes: build another and hand that over.
class Mesh {
 public:
  using Triangles = std::vector<std::uint32_t>;

  /// Throws ArgumentException for an unfinished triangle or an index that names no vertex.
  Mesh(std::vector<MeshVertex> vertices, std::vector<Triangles> submeshes);

  std::span<const MeshVertex> Vertices() const { return vertices; }
  std::span<const Triangles> Submeshes() const { return submeshes; }
  const Bounds& LocalBounds() const { return bounds; }

  /// Never reused, unlike the address.
  std::uint64_t Id() const { return id; }

 private:
  std::vector<MeshVertex> vertices;
  std::vector<Triangles> submeshes;
  Bounds bounds;
  std::uint64_t id;
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// A rectangle around the origin that faces -Z, and so a camera that looks forward. With a `cell`, it is cut
/// into a grid of cells no longer or higher than that, which the renderer may light at their corners alone.
MeshPtr MakeQuadMesh(Vector2 size, float cell = 0);

/// A box around the origin whose edges are rounded by `bevel`, so that they catch the light. Each face shows
/// the whole texture, upright. The submeshes are the front (-Z), the left and right sides, and the rest.
MeshPtr MakeBoxMesh(Vector3 size, float bevel = 0);

/// An outline of (radius, height) points, from the bottom up, turned about the Y axis in `sides` steps. The
/// surface is smooth, except at a point that is given twice.
MeshPtr MakeLatheMesh(const std::vector<Vector2>& outline, int sides = 24);

}  // namespace runtime
