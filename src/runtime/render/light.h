#pragma once

#include "runtime/core/frame.h"
#include "runtime/maths/color.h"
#include "runtime/scene/component.h"

namespace runtime {

enum class LightKind {
  /// Comes from everywhere, a little more from above.
  Ambient,
  /// Shines along its object's +Z, from far away.
  Directional,
  /// Shines from its object's position and fades to nothing at its range.
  Point,
};

/// Lights the lit materials of every layer. Lights cast no shadows: see `SoftShape`. Where there is no
/// light at all, surfaces show their plain colours.
class Light : public Component {
 public:
  /// Directional and point lights beyond the oldest few are ignored; each costs time on every pixel.
  static constexpr int kMaxDirectLights = 4;

  Light(LightKind kind, Color color, float intensity = 1, float range = 10)
      : kind(kind), color(color), intensity(intensity), range(range) {}

  LightKind Kind() const { return kind; }
  Color GetColor() const { return color; }
  void SetColor(Color value) { SetVisibleProperty(color, value); }
  float Intensity() const { return intensity; }
  float Range() const { return range; }
  void SetRange(float value) { SetVisibleProperty(range, value); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  LightKind kind;
  Color color;
  float intensity;
  float range;
};

}  // namespace runtime
