#pragma once

#include <vector>

#include "runtime/assets/material.h"
#include "runtime/core/frame.h"
#include "runtime/render/mesh.h"
#include "runtime/scene/component.h"

namespace runtime {

class Camera;
class WorldList;
struct DrawRank;

/// Shows something in the world, to the cameras that see its layer, while it is active and enabled.
class Renderer : public Component {
 public:
  virtual Bounds LocalBounds() const = 0;
  Bounds WorldBounds() const;

  /// Among transparent things, a higher order is drawn later whatever its distance.
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value) { SetVisibleProperty(sortingOrder, value); }

  virtual void Paint(WorldList& list, const Camera& camera) const = 0;

 protected:
  DrawRank rankFor(const Camera& camera) const;

 private:
  void OnEnable() final;
  void OnDisable() final;

  int sortingOrder = 0;
};

/// Draws a mesh, each submesh with the material of the same index or else with the last one. Without a mesh
/// or a material it draws nothing.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), materials{std::move(material)} {}

  void SetMesh(MeshPtr value) { SetVisibleProperty(mesh, std::move(value)); }

  /// The first material, or null.
  MaterialPtr GetMaterial() const { return materials.empty() ? nullptr : materials.front(); }
  void SetMaterial(MaterialPtr value);
  const std::vector<MaterialPtr>& Materials() const { return materials; }
  void SetMaterials(std::vector<MaterialPtr> value) { SetVisibleProperty(materials, std::move(value)); }

  /// From 0 to 1: lights this one object up without touching the materials that it shares.
  float Highlight() const { return highlight; }
  void SetHighlight(float value) { SetVisibleProperty(highlight, value); }

  Bounds LocalBounds() const override { return mesh ? mesh->LocalBounds() : Bounds{}; }
  void Paint(WorldList& list, const Camera& camera) const override;

 private:
  MeshPtr mesh;
  std::vector<MaterialPtr> materials;
  float highlight = 0;
};

/// A blurred, rounded rectangle in its object's XY plane. In black it is the shadow under or behind a box;
/// in a bright colour, a glow around it. It shows on a surface that it lies on exactly.
class SoftShape : public Renderer {
 public:
  /// The edge fades out over `softness`, half of it inside `size` and half outside.
  SoftShape(Vector2 size, float softness, Color color) : size(size), softness(softness), color(color) {}

  Vector2 Size() const { return size; }
  void SetSize(Vector2 value) { SetVisibleProperty(size, value); }
  void SetSoftness(float value) { SetVisibleProperty(softness, value); }
  void SetRadius(float value) { SetVisibleProperty(radius, value); }
  Color GetColor() const { return color; }
  void SetColor(Color value) { SetVisibleProperty(color, value); }
  float Alpha() const { return color.a; }
  void SetAlpha(float value) { SetColor(color.WithAlpha(value)); }

  Bounds LocalBounds() const override { return {{}, {size + softness, 0}}; }
  void Paint(WorldList& list, const Camera& camera) const override;

 private:
  Vector2 size;
  float softness;
  Color color;
  float radius = 0;
};

}  // namespace runtime
