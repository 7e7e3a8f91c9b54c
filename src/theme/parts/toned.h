#pragma once

#include <optional>

#include "runtime/ui/graphic.h"
#include "theme/palette.h"

namespace theme {

/// Colours one graphic from the palette. It writes only when a shade or the palette changes, so a colour
/// that code sets on the graphic stays.
class Toned : public Component, public IPaletteUser {
 public:
  explicit Toned(runtime::Graphic& graphic) : graphic(graphic) {}

  Shade Fill() const { return fill; }
  void SetFill(Shade value);
  /// The colour that the fill of an image turns into at its lower edge.
  void SetFillEnd(Shade value);
  /// Of an image.
  Shade Outline() const { return outline; }
  void SetOutline(Shade value);

  void FollowPalette() override;

 private:
  void OnEnable() override { FollowPalette(); }
  void OnParentChanged() override { FollowPalette(); }
  void apply();

  Ref<runtime::Graphic> graphic;
  Shade fill = Color::White();
  std::optional<Shade> fillEnd;
  Shade outline = kClear;
  const Palette* applied = nullptr;
};

}  // namespace theme
