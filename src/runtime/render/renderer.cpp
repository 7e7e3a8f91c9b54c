/*
 * Turns meshes and blurred boxes into entries of a WorldList for one camera. Either Paint takes
 * its object's local-to-world matrix and the rank from rankFor; a mesh adds one surface per
 * drawable submesh, while a soft shape pushes one quad and then places it as a sheet.
 */
#include "runtime/render/renderer.h"

#include "runtime/render/world_list.h"
#include "runtime/scene/camera.h"
#include "runtime/scene/enabled_list.h"
#include "runtime/scene/transform.h"

namespace runtime {

namespace {
constexpr Color kHighlightGlow{0.10F, 0.075F, 0.035F};
}

Bounds Renderer::WorldBounds() const { return LocalBounds().Transformed(transform().LocalToWorld()); }

DrawRank Renderer::rankFor(const Camera& camera) const {
  return {sortingOrder, camera.WorldToViewportPoint(transform().TransformPoint(LocalBounds().center)).z};
}

void Renderer::OnEnable() {
  EnabledList<Renderer>::Add(this);
  InvalidatePicture();
}

void Renderer::OnDisable() {
  EnabledList<Renderer>::Remove(this);
  InvalidatePicture();
}

void MeshRenderer::SetMaterial(MaterialPtr value) {
  if (materials.empty()) {
    materials.emplace_back();
  }
  SetVisibleProperty(materials.front(), std::move(value));
}

void MeshRenderer::Paint(WorldList& list, const Camera& camera) const {
  if (!mesh || materials.empty()) return;
  const Matrix4 toWorld = transform().LocalToWorld();
  const DrawRank rank = rankFor(camera);
  for (std::size_t submesh = 0; submesh < mesh->Submeshes().size(); ++submesh) {
    // The early return on an empty vector keeps size() - 1 from wrapping. With three submeshes and
    // two materials, submesh 2 takes material min(2, 1) = 1.
    const MaterialPtr& material = materials[std::min(submesh, materials.size() - 1)];
    if (material && !mesh->Submeshes()[submesh].empty()) {
      list.AddSurface(toWorld, rank, {mesh.get(), submesh, material.get(), kHighlightGlow * highlight});
    }
  }
}

void SoftShape::Paint(WorldList& list, const Camera& camera) const {
  if (color.a <= 0) return;
  // Blurring rounds a corner, however sharp it was.
  list.Quads().quads.push_back(SoftQuad({}, size, std::max(radius, softness / 2), softness, color));
  // Has to follow the push: a quad left unplaced would join the next sheet and take its matrix.
  list.AddSheet(transform().LocalToWorld(), rankFor(camera));
}

}  // namespace runtime
