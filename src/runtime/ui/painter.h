#pragma once

#include <array>
#include <optional>

#include "runtime/ui/draw_list.h"
#include "runtime/ui/geometry.h"

namespace runtime {

struct TextureRegion;

/// Runs from a box's own colour at the top, or the left, to `end`.
struct Gradient {
  Color end{};
  Axis axis = kVertical;

  bool operator==(const Gradient&) const = default;
};

/// How a box is filled and outlined. Lengths are in the units of the object that draws it.
struct BoxStyle {
  Color color = Color::White();
  std::optional<Gradient> gradient{};
  /// Anything above half the shorter side gives a pill or a circle.
  float cornerRadius = 0;
  /// The border lies inside the box.
  float borderWidth = 0;
  Color borderColor = Color::Clear();
  /// The width over which the edge fades out, half inside and half outside.
  float softness = 0;
};

/// Turns what one graphic draws, in its own space, into quads in pixels.
class Painter {
 public:
  /// The corners of a part of a box as fractions of it, from the bottom left. Two may coincide.
  using Patch = std::array<Vector2, 4>;
  static constexpr Rect kWhole{0, 0, 1, 1};

  Painter(DrawList& list, const Affine2& toPixels, const Rect& clip, Color tint);

  float PixelsPerUnit() const { return std::max(scale.x, scale.y); }
  /// The nearest point that falls on a pixel boundary, unless the object is turned.
  Vector2 Snap(Vector2 point) const;
  Rect Snap(const Rect& area) const;
  /// Whether any of `area` is inside the clip.
  bool CanSee(const Rect& area) const { return toPixels.Apply(area).Overlaps(clip); }

  /// Stretches `part` of a picture, given as fractions from its bottom left, over `area`.
  void Picture(const Rect& area, const TextureRegion& picture, Color color, const Rect& part = kWhole);
  /// A plain rectangle.
  void Fill(const Rect& area, Color color) { Box(area, {.color = color}); }
  /// A box, showing `part` of a picture if there is one.
  void Box(const Rect& area, const BoxStyle& style, const TextureRegion* picture = nullptr,
           const Rect& part = kWhole);
  /// Only some of such a box.
  void BoxPatch(const Rect& area, const Patch& patch, const BoxStyle& style, const TextureRegion* picture,
                const Rect& part = kWhole);

  static Patch PatchOf(const Rect& fractions);

 private:
  RoundedBox outlineOf(const Rect& area, const BoxStyle& style) const;

  DrawList* list;
  Affine2 toPixels;
  Vector2 scale;
  Rect clip;
  Color tint;
};

}  // namespace runtime
