/*
 * Builds meshes as lists of vertices and clockwise index triples. Quads and boxes share one path:
 * `AddFace` asks `Cuts` where to split each axis, has `AddGrid` write the triangles, then appends
 * the vertices that they name. The lathe writes rings and triangles in a single pass. The `Mesh`
 * constructor then checks the indices, measures the bounds and takes a fresh id.
 */
#include "runtime/render/mesh.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "runtime/core/exceptions.h"

namespace runtime {

namespace {

// Ids start at 1, and the atomic keeps them distinct when meshes are built on several threads.
std::uint64_t NextMeshId() {
  static std::atomic<std::uint64_t> lastId = 0;
  return ++lastId;
}

/// A side of a box, with its axes as they appear from outside.
struct BoxFace {
  Vector3 right;
  Vector3 up;
  std::size_t submesh;
};

// Up cross right points out of the box, which `AddFace` relies on. The first face, toward -Z, also
// serves as the quad.
constexpr std::array<BoxFace, 6> kBoxFaces{{
    {{1, 0, 0}, {0, 1, 0}, 0},
    {{0, 0, 1}, {0, 1, 0}, 1},
    {{0, 0, -1}, {0, 1, 0}, 1},
    {{-1, 0, 0}, {0, 1, 0}, 2},
    {{1, 0, 0}, {0, 0, 1}, 2},
    {{1, 0, 0}, {0, 0, -1}, 2},
}};

/// Where a face is cut along one axis, as fractions: at its edges, where its flat part ends, and, given a
/// `cell`, between, so that no cell of the flat part is longer.
std::vector<float> Cuts(float length, float bevel, float cell) {
  // With length 10, bevel 1 and cell 3, the flat 8 is cut into 3 pieces, at 0, 0.1, 0.367, 0.633,
  // 0.9 and 1.
  const float flat = length - 2 * bevel;
  const int pieces = cell > 0 && flat > cell ? static_cast<int>(std::ceil(flat / cell)) : 1;
  std::vector<float> cuts{0};
  if (bevel > 0) {
    cuts.push_back(bevel / length);
  }
  for (int piece = 1; piece < pieces; ++piece) {
    cuts.push_back((bevel + flat * static_cast<float>(piece) / static_cast<float>(pieces)) / length);
  }
  if (bevel > 0) {
    cuts.push_back(1 - bevel / length);
  }
  cuts.push_back(1);
  return cuts;
}

/// Covers a grid of vertices, listed in rows from the top left, with triangles.
void AddGrid(Mesh::Triangles& triangles, std::size_t first, std::size_t rows, std::size_t columns) {
  for (std::size_t row = 0; row + 1 < rows; ++row) {
    for (std::size_t column = 0; column + 1 < columns; ++column) {
      const auto top = static_cast<std::uint32_t>(first + row * columns + column);
      const auto bottom = static_cast<std::uint32_t>(top + columns);
      triangles.insert(triangles.end(), {bottom, top, top + 1, bottom, top + 1, bottom + 1});
    }
  }
}

void AddFace(std::vector<MeshVertex>& vertices, Mesh::Triangles& triangles, const BoxFace& face, Vector3 size,
             float bevel, float cell) {
  const Vector3 outward = glm::cross(face.up, face.right);
  const Vector3 core = size / 2.0F - bevel;
  const std::vector<float> columns = Cuts(glm::length(size * face.right), bevel, cell);
  const std::vector<float> rows = Cuts(glm::length(size * face.up), bevel, cell);
  // Has to run before the vertices are added, as their count is the index of this face's first
  // one.
  AddGrid(triangles, vertices.size(), rows.size(), columns.size());
  for (const float v : rows) {
    for (const float u : columns) {
      const Vector3 onFace = size * (outward / 2.0F + face.right * (u - 0.5F) + face.up * (0.5F - v));
      // Pulls the point into the box left inside the bevel, to be pushed out again by `bevel`
      // along the normal. With side 2 and bevel 0.5, the corner at 1 on each axis goes to 0.5 and
      // comes back to about 0.79.
      const Vector3 onCore = glm::clamp(onFace, -core, core);
      // Without a bevel the two points coincide, and a zero vector cannot be normalized.
      const Vector3 normal = bevel > 0 ? glm::normalize(onFace - onCore) : outward;
      vertices.push_back({onCore + normal * bevel, normal, {u, v}});
    }
  }
}

}  // namespace

Mesh::Mesh(std::vector<MeshVertex> allVertices, std::vector<Triangles> allSubmeshes)
    : vertices(std::move(allVertices)), submeshes(std::move(allSubmeshes)), id(NextMeshId()) {
  for (const Triangles& triangles : submeshes) {
    const auto namesVertex = [this](std::uint32_t index) { return index < vertices.size(); };
    if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, namesVertex)) {
      throw ArgumentException("A submesh must list three of the mesh's vertices for each triangle.");
    }
  }
  if (!vertices.empty()) {
    bounds.center = vertices.front().position;
  }
  for (const MeshVertex& vertex : vertices) {
    bounds.Encapsulate(vertex.position);
  }
}

MeshPtr MakeQuadMesh(Vector2 size, float cell) {
  std::vector<MeshVertex> vertices;
  std::vector<Mesh::Triangles> submeshes(1);
  AddFace(vertices, submeshes.front(), kBoxFaces.front(), Vector3(size, 0), 0, cell);
  return std::make_shared<Mesh>(std::move(vertices), std::move(submeshes));
}

MeshPtr MakeBoxMesh(Vector3 size, float bevel) {
  // More than half the shortest side would make `core` negative and swap the limits of the clamp
  // in `AddFace`.
  bevel = std::min(std::max(bevel, 0.0F), std::min({size.x, size.y, size.z}) / 2);
  std::vector<MeshVertex> vertices;
  std::vector<Mesh::Triangles> submeshes(3);
  for (const BoxFace& face : kBoxFaces) {
    AddFace(vertices, submeshes[face.submesh], face, size, bevel, 0);
  }
  return std::make_shared<Mesh>(std::move(vertices), std::move(submeshes));
}

MeshPtr MakeLatheMesh(const std::vector<Vector2>& outline, int sides) {
  const auto kSides = static_cast<std::uint32_t>(std::max(sides, 3));
  std::vector<MeshVertex> vertices;
  Mesh::Triangles triangles;
  for (std::size_t ring = 0; ring < outline.size(); ++ring) {
    const Vector2 point = outline[ring];
    const Vector2 below = outline[ring == 0 ? 0 : ring - 1];
    const Vector2 above = outline[std::min(ring + 1, outline.size() - 1)];
    // Averages the directions of the segments on either side. At an end or a doubled point one of
    // them is zero and has to stay so in `Normalized`; the slope then follows the other segment
    // alone, which gives a hard edge.
    const Vector2 slope = Normalized(Normalized(point - below) + Normalized(above - point));
    // One vertex more than there are sides: the first and last share a place but need u 0 and 1.
    for (std::uint32_t side = 0; side <= kSides; ++side) {
      const Vector2 uv(static_cast<float>(side) / kSides,
                       1 - static_cast<float>(ring) / static_cast<float>(outline.size() - 1));
      const float angle = glm::radians(360 * uv.x);
      const Vector3 outward(std::sin(angle), 0, -std::cos(angle));
      const auto here = static_cast<std::uint32_t>(vertices.size());
      // The normal is the slope turned a quarter: a wall going up, (0, 1), faces outward, and a
      // lid going inward, (-1, 0), faces up.
      vertices.push_back({outward * point.x + kUp * point.y, outward * slope.y - kUp * slope.x, uv});
      if (ring > 0 && side > 0) {
        const std::uint32_t under = here - kSides - 1;
        triangles.insert(triangles.end(), {under - 1, here - 1, here, under - 1, here, under});
      }
    }
  }
  return std::make_shared<Mesh>(std::move(vertices), std::vector<Mesh::Triangles>{std::move(triangles)});
}

}  // namespace runtime
