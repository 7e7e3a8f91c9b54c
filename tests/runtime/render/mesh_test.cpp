/*
 * Cuts a quad into cells and checks that the grid keeps the bounds, normal and texture of the
 * uncut quad, while no triangle edge exceeds a cell's diagonal.
 */
#include "runtime/render/mesh.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace runtime {
namespace {

float LongestEdge(const Mesh& mesh) {
  float longest = 0;
  const Mesh::Triangles& triangles = mesh.Submeshes().front();
  for (std::size_t corner = 0; corner < triangles.size(); ++corner) {
    // The third corner of a triangle joins back to its first: 5 goes to 3.
    const std::size_t next = corner % 3 == 2 ? corner - 2 : corner + 1;
    longest = std::max(longest, glm::distance(mesh.Vertices()[triangles[corner]].position,
                                              mesh.Vertices()[triangles[next]].position));
  }
  return longest;
}

TEST(MeshTest, CellsCutAQuadIntoAGridOfTheSameShape) {
  const MeshPtr whole = MakeQuadMesh({2, 1});
  const MeshPtr cut = MakeQuadMesh({2, 1}, 0.3F);
  EXPECT_EQ(cut->LocalBounds(), whole->LocalBounds());
  // 2 / 0.3 rounds up to 7 cells and 1 / 0.3 to 4, each of two triangles with three corners.
  EXPECT_EQ(cut->Submeshes().front().size(), 3 * 7 * 4 * 2);
  EXPECT_LE(LongestEdge(*cut), glm::length(Vector2(2.0F / 7, 1.0F / 4)) + 1e-5F);
  for (const MeshVertex& vertex : cut->Vertices()) {
    EXPECT_EQ(vertex.normal, whole->Vertices().front().normal);
    // The texture still spans the whole quad, as it did.
    EXPECT_NEAR(vertex.uv.x, vertex.position.x / 2 + 0.5F, 1e-5F);
    EXPECT_NEAR(vertex.uv.y, 0.5F - vertex.position.y, 1e-5F);
  }
  // A cell larger than the quad leaves it uncut.
  EXPECT_EQ(MakeQuadMesh({2, 1}, 3)->Vertices().size(), whole->Vertices().size());
}

}  // namespace
}  // namespace runtime
