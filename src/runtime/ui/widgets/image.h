#pragma once

#include <memory>
#include <optional>

#include "runtime/assets/sprite.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/layout/layout_size.h"
#include "runtime/ui/painter.h"

namespace runtime {

class Material;

/// A soft copy of an image's outline behind it. With no offset it is a glow.
struct Shadow {
  Color color = Color::Black().WithAlpha(0.4F);
  Vector2 offset{0, -4};
  float blur = 16;
  /// How much larger than the image it is on each side.
  float spread = 0;

  bool operator==(const Shadow&) const = default;
};

/// A component that changes the material which the image on its object is drawn with.
class IMaterialModifier {
 public:
  virtual ~IMaterialModifier() = default;
  virtual std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) = 0;
};

/// A sprite, multiplied by the colour; without one, a plain shape of that colour. Either can have rounded
/// corners, a border, a gradient and a shadow.
class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type {
    /// Stretched over the rectangle.
    Simple,
    /// Whole and in proportion, centred.
    Fit,
    /// In proportion, cropped to cover the rectangle.
    Cover,
    /// Stretched, but for the sprite's border. It takes no rounding or outline.
    Sliced,
    /// Stretched, and cut off at the fill amount.
    Filled,
  };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  /// The side at which a fill begins. A quarter turn is centred on that side's clockwise end.
  enum class FillOrigin { Bottom, Left, Top, Right };

  const SpritePtr& GetSprite() const { return sprite; }
  void SetSprite(SpritePtr value) { setLayoutProperty(sprite, value); }
  void SetType(Type value) { setLayoutProperty(type, value); }
  /// The point of the sprite, in fractions from its bottom left, that a covering image keeps in the middle as
  /// far as it can, so that what is cut off falls on the other side. By default its centre.
  void SetFocus(Vector2 value) { SetVisibleProperty(focus, value); }

  void SetFillAmount(float value) { SetVisibleProperty(fillAmount, Clamp01(value)); }
  /// Also makes the image a filled one.
  void SetFill(FillMethod method, FillOrigin origin);
  void SetFillClockwise(bool value) { SetVisibleProperty(fillClockwise, value); }

  void SetCornerRadius(float value) { SetVisibleProperty(cornerRadius, value); }
  float BorderWidth() const { return borderWidth; }
  void SetBorder(float width, Color color);
  void SetGradient(std::optional<Gradient> value) { SetVisibleProperty(gradient, value); }
  void SetShadow(std::optional<Shadow> value) { SetVisibleProperty(shadow, value); }
  /// Blurs the image's own edge over this many units.
  void SetSoftness(float value) { SetVisibleProperty(softness, value); }

  /// A material's colour tints the image, and its texture shift pans the sprite.
  const std::shared_ptr<Material>& GetMaterial() const { return material; }
  void SetMaterial(std::shared_ptr<Material> value);

  /// The point of the sprite, in fractions from its bottom left, that a point of the rectangle shows. None in
  /// the unfilled part of a filled image. Fitting and covering are taken as stretching.
  std::optional<Vector2> SpritePointAt(Vector2 localPoint) const;

  void Draw(Painter& painter) override;
  LayoutSize MeasureWidth() override;
  LayoutSize MeasureHeight(float width) override;
  /// A background does not decide the size of what it is behind.
  int LayoutPriority() const override { return -1; }

 private:
  void OnEnable() override;

  void applyMaterialModifiers();
  bool asksForSpriteSize() const;
  Rect drawnArea() const;
  bool isFilledAt(Vector2 fraction) const;
  BoxStyle style() const;
  void drawShadow(Painter& painter, const Rect& area) const;
  void drawSliced(Painter& painter, const Rect& area, const TextureRegion& picture) const;
  void drawPanned(Painter& painter, const Rect& area, const TextureRegion& picture, Vector2 shift) const;
  void drawFilled(Painter& painter, const Rect& area, const TextureRegion* picture) const;
  void drawRadial(Painter& painter, const Rect& area, const TextureRegion* picture) const;

  SpritePtr sprite;
  Type type = Type::Simple;
  Vector2 focus{0.5F, 0.5F};
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  float cornerRadius = 0;
  float borderWidth = 0;
  Color borderColor = Color::Clear();
  float softness = 0;
  std::optional<Gradient> gradient;
  std::optional<Shadow> shadow;
  std::shared_ptr<Material> material;
  std::shared_ptr<Material> modifiedMaterial;
};

}  // namespace runtime
