#pragma once

#include "runtime/ui/widgets/image.h"
#include "runtime/vocabulary.h"

/// Lets the image on its object take the pointer only where it is not transparent.
class SlantedButtons : public Component, public runtime::IRaycastFilter {
 public:
  bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<runtime::Camera>& eventCamera) override;
};

namespace barrow {

/// Starts the panning texture of the image on its object at a random place, in a material of its own.
class UVPanController : public Component, public runtime::IMaterialModifier {
 public:
  std::shared_ptr<runtime::Material> GetModifiedMaterial(
      const std::shared_ptr<runtime::Material>& baseMaterial) override;
};

}  // namespace barrow
