/*
 * Resolves shades against the nearest palette and writes them to one graphic. Setters apply at
 * once; `FollowPalette` applies only if the palette in force is another object than the one last
 * used.
 */
#include "theme/parts/toned.h"

#include "runtime/ui/widgets/image.h"

namespace theme {

void Toned::SetFill(Shade value) {
  fill = value;
  apply();
}

void Toned::SetFillEnd(Shade value) {
  fillEnd = value;
  apply();
}

void Toned::SetOutline(Shade value) {
  outline = value;
  apply();
}

void Toned::FollowPalette() {
  // Compares addresses. `applied` starts out null, so the first call paints.
  if (applied != &PaletteScope::Of(sceneObject())) apply();
}

void Toned::apply() {
  applied = &PaletteScope::Of(sceneObject());
  graphic->SetColor(fill.In(*applied));
  if (const Ref<runtime::Image> image = graphic.As<runtime::Image>()) {
    image->SetBorder(outline == kClear ? 0 : std::max(image->BorderWidth(), 1.0F), outline.In(*applied));
    if (fillEnd) {
      image->SetGradient(runtime::Gradient{fillEnd->In(*applied)});
    }
  }
}

}  // namespace theme
