/*
 * Two helpers for an image on the same object: one decides pointer hits from the sprite's alpha
 * under the pointer, the other supplies an altered copy of the image's material.
 */
#include "hub/widgets/image_effects.h"

#include "runtime/assets/material.h"
#include "runtime/core/random.h"

using runtime::Material, runtime::MaterialPtr;

bool SlantedButtons::IsRaycastLocationValid(Vector2 screenPoint,
                                            const Ref<runtime::Camera>& /*eventCamera*/) {
  const Ref<runtime::Image> image = GetComponent<runtime::Image>();
  if (!image->GetSprite()) {
    Log::Error(
        "Mask texture not readable, set your sprite to Texture Type 'Advanced' and check 'Read/Write "
        "Enabled'");
    return false;
  }
  const std::optional<Vector2> local = image->rectTransform().ScreenToLocal(screenPoint);
  // Either conversion may yield no point, and that counts as a miss.
  const std::optional<Vector2> point = local ? image->SpritePointAt(*local) : std::nullopt;
  // Any alpha above zero is a hit, so a faint edge at 0.01 still takes the pointer.
  return point && image->GetSprite()->AlphaAt(point->x, point->y) > 0;
}

namespace barrow {

MaterialPtr UVPanController::GetModifiedMaterial(const MaterialPtr& baseMaterial) {
  // Changing the base material itself would shift every other image that shares it.
  const auto copy = std::make_shared<Material>(*baseMaterial);
  Vector4 offset = copy->GetVector(Material::kTextureOffset);
  offset.z = runtime::Random::Value();
  offset.w = runtime::Random::Value();
  copy->SetVector(Material::kTextureOffset, offset);
  return copy;
}

}  // namespace barrow
