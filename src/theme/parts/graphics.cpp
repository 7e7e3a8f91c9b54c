/*
 * Draws a picture that stays blank without a sprite, and a spinner whose dots fade and shrink
 * behind a leading one. The spinner's `Update` derives the leading dot from the clock, and `Draw`
 * places the others relative to it.
 */
#include "theme/parts/graphics.h"

#include <cmath>
#include <numbers>

#include "runtime/assets/resources.h"
#include "runtime/vocabulary.h"
#include "theme/tokens.h"

namespace theme {
namespace {

constexpr int kDots = 10;
constexpr double kDotsPerSecond = 12;
/// As a share of the ring's diameter.
constexpr float kLargestDot = 0.2F;

}  // namespace

void PictureView::Load(std::string_view resourcePath) {
  path = resourcePath;
  SetSprite(runtime::Resources::LoadSprite(path));
}

void PictureView::Draw(runtime::Painter& painter) {
  if (GetSprite()) Image::Draw(painter);
}

void SpinnerView::Draw(runtime::Painter& painter) {
  const Rect area = rectTransform().LocalRect();
  const float diameter = std::min(area.width, area.height);
  for (int behind = 0; behind < kDots; ++behind) {
    const float strength = 1 - static_cast<float>(behind) / kDots;
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(leadingDot - behind) / kDots;
    // The ring is pulled in by one dot's width. At a diameter of 100, centres lie 40 from the
    // middle and the largest radius is 10, so the dots just reach the edge.
    const Vector2 center =
        area.Center() + Vector2(std::sin(angle), std::cos(angle)) * diameter * (1 - kLargestDot) / 2.0F;
    const float radius = diameter * kLargestDot * (1 + strength) / 4;
    painter.Box(
        Rect::FromMinMax(center - radius, center + radius),
        {.color = GetColor().WithAlpha(GetColor().a * strength), .cornerRadius = kRound, .softness = 0.01F});
  }
}

void SpinnerView::Update() {
  // Unscaled time keeps it turning when game time is slowed or stopped. The remainder runs from 0
  // to 9, and at 12 dots a second a round takes about 0.83 seconds.
  runtime::SetVisibleProperty(leadingDot,
                              static_cast<int>(std::fmod(Time::UnscaledNow() * kDotsPerSecond, kDots)));
}

}  // namespace theme
