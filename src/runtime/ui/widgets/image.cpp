/*
 * Draws a rectangle as a plain box or a sprite, with an optional shadow beneath, and picks the
 * drawing routine by type. The same cuts and fans serve both drawing and SpritePointAt, so a point
 * is tested against the shape that was painted; a change to one side needs the same change on the
 * other. Material modifiers are applied when the image is enabled or given a material, and drawing
 * uses the stored result.
 */
#include "runtime/ui/widgets/image.h"

#include "runtime/assets/material.h"

namespace runtime {
namespace {

// The small floor keeps later divisions valid for a sprite without width or height.
Vector2 sizeOf(const Sprite& sprite) { return glm::max(Vector2(sprite.Width(), sprite.Height()), 1e-3F); }

Rect centered(Vector2 center, Vector2 size) {
  return Rect::FromMinMax(center - size / 2.0F, center + size / 2.0F);
}

/// The four lines that cut a length into two margins and a middle. The margins shrink if they must.
std::array<float, 4> cuts(float start, float length, float before, float after) {
  // Margins of 20 and 40 in a length of 30 are halved to 10 and 20, which leaves no middle and
  // keeps the cuts in order.
  const float squeeze = before + after > length ? length / (before + after) : 1;
  return {start, start + before * squeeze, start + length - after * squeeze, start + length};
}

/// Carries a position over from one set of cuts to another.
float acrossCuts(float position, const std::array<float, 4>& from, const std::array<float, 4>& to) {
  // With cuts 0, 10, 90, 100 going to 0, 0.25, 0.75, 1, position 5 lies halfway through the first
  // part and becomes 0.125.
  const std::size_t part = position < from[1] ? 0 : position <= from[2] ? 1 : 2;
  return Lerp(to[part], to[part + 1], InverseLerp(from[part], from[part + 1], position));
}

/// Where a ray from the centre of a square, reaching 1 each way, leaves it. Angles run clockwise from up.
Vector2 onSquare(float degrees) {
  const Vector2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
  // Dividing by the longer side puts the point on the edge: 45 degrees gives the corner (1, 1).
  return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

/// A radial fill in fractions of the image.
struct Fan {
  // The point that the fill turns about.
  Vector2 center;
  // How far the image extends from the centre along each axis, used to treat it as a square.
  Vector2 reach;
  float startDegrees;
  float fullDegrees;
};

Fan fanOf(Image::FillMethod method, Image::FillOrigin origin) {
  // Each origin turns the fan by a further quarter.
  const float turn = 90.0F * static_cast<float>(origin);
  // Origin 0 puts the centre at (0, 0), the bottom left corner, and sweeps from up to right.
  if (method == Image::FillMethod::Radial90) return {0.5F + onSquare(225 + turn) / 2.0F, {1, 1}, turn, 90};
  if (method == Image::FillMethod::Radial360) return {{0.5F, 0.5F}, {0.5F, 0.5F}, 180 + turn, 360};
  const Vector2 toSide = onSquare(180 + turn) / 2.0F;
  // Origin 0 puts the centre at (0.5, 0) with reach (0.5, 1), and sweeps from left over the top to
  // right.
  return {0.5F + toSide, 0.5F + glm::abs(toSide), 270 + turn, 180};
}

}  // namespace

void Image::SetFill(FillMethod method, FillOrigin origin) {
  SetType(Type::Filled);
  SetVisibleProperty(fillMethod, method);
  SetVisibleProperty(fillOrigin, origin);
}

void Image::SetBorder(float width, Color color) {
  SetVisibleProperty(borderWidth, width);
  SetVisibleProperty(borderColor, color);
}

void Image::SetMaterial(std::shared_ptr<Material> value) {
  SetVisibleProperty(material, std::move(value));
  // An image that is not active is served by OnEnable instead.
  if (IsActiveAndEnabled()) applyMaterialModifiers();
}

std::optional<Vector2> Image::SpritePointAt(Vector2 localPoint) const {
  const Rect area = rectTransform().LocalRect();
  // Returns before the division by the area's size.
  if (area.IsEmpty()) return std::nullopt;
  const Vector2 fraction = (localPoint - area.Min()) / area.Size();
  if (type == Type::Filled && !isFilledAt(fraction)) return std::nullopt;
  if (type != Type::Sliced || !sprite) return fraction;

  const SpriteBorder& border = sprite->Border();
  const Vector2 size = sizeOf(*sprite);
  // Undoes the stretching of drawSliced by mapping the same cuts in the opposite direction.
  return Vector2(acrossCuts(localPoint.x, cuts(area.x, area.width, border.left, border.right),
                            cuts(0, 1, border.left / size.x, border.right / size.x)),
                 acrossCuts(localPoint.y, cuts(area.y, area.height, border.bottom, border.top),
                            cuts(0, 1, border.bottom / size.y, border.top / size.y)));
}

bool Image::isFilledAt(Vector2 fraction) const {
  if (fillMethod == FillMethod::Horizontal) {
    // Distance is measured from the side where the fill starts: from the right, an amount of 0.25
    // accepts x from 0.75 up.
    return (fillOrigin == FillOrigin::Right ? 1 - fraction.x : fraction.x) <= fillAmount;
  }
  if (fillMethod == FillMethod::Vertical) {
    return (fillOrigin == FillOrigin::Top ? 1 - fraction.y : fraction.y) <= fillAmount;
  }
  const Fan fan = fanOf(fillMethod, fillOrigin);
  // Scaling by the reach makes the angles match those that drawRadial takes on a square.
  const Vector2 direction = (fraction - fan.center) / fan.reach;
  // Wraps negative angles round. In a full circle starting at 180, a point to the right is at 90,
  // and -90 becomes 270 degrees swept.
  const float swept = glm::mod(glm::degrees(std::atan2(direction.x, direction.y)) - fan.startDegrees, 360.0F);
  return (fillClockwise ? swept : fan.fullDegrees - swept) <= fan.fullDegrees * fillAmount;
}

void Image::Draw(Painter& painter) {
  const Rect area = painter.Snap(drawnArea());
  if (area.IsEmpty()) return;
  drawShadow(painter, area);
  if (!sprite) return type == Type::Filled ? drawFilled(painter, area, nullptr) : painter.Box(area, style());
  // Tested only after the shadow, which may reach into view while the image itself does not.
  if (!painter.CanSee(area)) return;

  const Vector2 stretch = area.Size() / sizeOf(*sprite);
  // The larger stretch decides how much detail is asked for. A sliced sprite counts as 1 because
  // its margins keep their size.
  const float zoom = type == Type::Sliced ? 1 : std::max(stretch.x, stretch.y);
  const TextureRegion picture = sprite->Region(zoom * painter.PixelsPerUnit());
  // Whole turns drop out, so 1.25 becomes 0.25 and -0.25 becomes 0.75. Four tiles are enough only
  // within that range.
  const Vector2 shift = modifiedMaterial ? glm::fract(modifiedMaterial->TextureShift()) : Vector2{};
  if (type == Type::Sliced) {
    drawSliced(painter, area, picture);
  } else if (type == Type::Filled) {
    drawFilled(painter, area, &picture);
  } else if (type == Type::Cover) {
    // A sprite of 100 by 50 covering 200 by 200 has stretch (2, 4) and zoom 4, so half its width
    // and all its height are shown.
    const Vector2 shown = stretch / zoom;
    // The focus is held far enough from the edges that the shown part stays on the sprite: at a
    // width of 0.5, between 0.25 and 0.75.
    painter.Box(area, style(), &picture,
                centered(glm::clamp(focus, shown / 2.0F, 1.0F - shown / 2.0F), shown));
  } else {
    drawPanned(painter, area, picture, shift);
  }
}

LayoutSize Image::MeasureWidth() {
  return asksForSpriteSize() ? LayoutSize{.preferred = sprite->Width()} : LayoutSize{};
}

LayoutSize Image::MeasureHeight(float /*width*/) {
  return asksForSpriteSize() ? LayoutSize{.preferred = sprite->Height()} : LayoutSize{};
}

void Image::OnEnable() {
  Graphic::OnEnable();
  applyMaterialModifiers();
}

void Image::applyMaterialModifiers() {
  // Starts again from the plain material, so repeated calls do not pile up changes. Each modifier
  // receives the result of the one before.
  modifiedMaterial = material;
  if (!material) return;
  for (const Ref<IMaterialModifier>& modifier : GetComponents<IMaterialModifier>()) {
    modifiedMaterial = modifier->GetModifiedMaterial(modifiedMaterial);
  }
}

// Sliced and Cover images adapt to the size they are given, so they state no preference.
bool Image::asksForSpriteSize() const { return sprite && type != Type::Sliced && type != Type::Cover; }

Rect Image::drawnArea() const {
  const Rect rect = rectTransform().LocalRect();
  if (type != Type::Fit || !sprite) return rect;
  const Vector2 stretch = rect.Size() / sizeOf(*sprite);
  // The smaller stretch keeps the whole sprite visible: 100 by 50 in 200 by 200 becomes 200 by
  // 100, centred.
  return centered(rect.Center(), sizeOf(*sprite) * std::min(stretch.x, stretch.y));
}

BoxStyle Image::style() const {
  const Color shade = modifiedMaterial ? modifiedMaterial->GetColor(Material::kColor) : Color::White();
  return {GetColor() * shade, gradient, cornerRadius, borderWidth, borderColor, softness};
}

void Image::drawShadow(Painter& painter, const Rect& area) const {
  if (!shadow) return;
  // The spread is added on both sides, hence twice. With radius 4, spread 2 and blur 20 the
  // corners get max(6, 10) = 10.
  painter.Box(centered(area.Center() + shadow->offset, area.Size() + 2 * shadow->spread),
              {.color = shadow->color,
               .cornerRadius = std::max(cornerRadius + shadow->spread, shadow->blur / 2),
               .softness = shadow->blur});
}

void Image::drawSliced(Painter& painter, const Rect& area, const TextureRegion& picture) const {
  const SpriteBorder& border = sprite->Border();
  const Vector2 size = sizeOf(*sprite);
  const std::array xs = cuts(area.x, area.width, border.left, border.right);
  const std::array ys = cuts(area.y, area.height, border.bottom, border.top);
  const std::array us = cuts(0, 1, border.left / size.x, border.right / size.x);
  const std::array vs = cuts(0, 1, border.bottom / size.y, border.top / size.y);
  // Corners keep their size, edges stretch one way and the middle both ways. Of the style, only
  // the colour is used.
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      painter.Picture(Rect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}), picture,
                      style().color, Rect::FromMinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]}));
    }
  }
}

/// A sprite may share its texture with others, so it wraps round by being drawn in up to four pieces.
void Image::drawPanned(Painter& painter, const Rect& area, const TextureRegion& picture,
                       Vector2 shift) const {
  for (const Vector2& tile : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
    const Vector2 start = tile - shift;
    // With a shift of (0.25, 0) the first tile covers x from 0 to 0.75 and the second the rest;
    // the other two are empty and skipped.
    const Rect piece = Painter::kWhole.Intersection({start.x, start.y, 1, 1});
    if (piece.IsEmpty()) continue;
    painter.BoxPatch(area, Painter::PatchOf(piece), style(), &picture, {-start.x, -start.y, 1, 1});
  }
}

void Image::drawFilled(Painter& painter, const Rect& area, const TextureRegion* picture) const {
  Rect filled;
  if (fillMethod == FillMethod::Horizontal) {
    // Filling from the right at 0.25 starts at 0.75, in agreement with isFilledAt.
    filled = {fillOrigin == FillOrigin::Right ? 1 - fillAmount : 0, 0, fillAmount, 1};
  } else if (fillMethod == FillMethod::Vertical) {
    filled = {0, fillOrigin == FillOrigin::Top ? 1 - fillAmount : 0, 1, fillAmount};
  } else {
    return drawRadial(painter, area, picture);
  }
  painter.BoxPatch(area, Painter::PatchOf(filled), style(), picture);
}

void Image::drawRadial(Painter& painter, const Rect& area, const TextureRegion* picture) const {
  // Wedges of an eighth of a turn never have a corner of the image inside them.
  constexpr float kWedge = 45;
  const Fan fan = fanOf(fillMethod, fillOrigin);
  const auto rim = [&](float swept) {
    // Counterclockwise fills run back from the far end of the fan.
    return fan.center +
           fan.reach * onSquare(fan.startDegrees + (fillClockwise ? swept : fan.fullDegrees - swept));
  };
  const float sweep = fan.fullDegrees * fillAmount;
  // A full circle at 0.3 sweeps 108 degrees in wedges from 0, 45 and 90, the last cut short at
  // 108. An amount of 0 draws nothing.
  for (int wedge = 0; static_cast<float>(wedge) * kWedge < sweep; ++wedge) {
    const float from = static_cast<float>(wedge) * kWedge;
    const Vector2 end = rim(std::min(sweep, from + kWedge));
    // The patch takes four corners, so repeating the last one makes a triangle.
    painter.BoxPatch(area, {fan.center, rim(from), end, end}, style(), picture);
  }
}

}  // namespace runtime
