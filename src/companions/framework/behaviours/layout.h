#pragma once

#include "runtime/ui/ui_component.h"
#include "runtime/vocabulary.h"

namespace runtime {
class Image;
}

namespace companions {

/// Scales a rectangle of a fixed size, in proportion, until it just fits inside its parent.
class AspectRatioScaler : public runtime::UIComponent {
 public:
  /// Below this scale the rectangle would be too small to read, and it is not shown at all.
  float minimumScale = 0;

 private:
  void OnEnable() override;
  void Update() override { fit(); }
  void OnRectSizeChanged() override { fit(); }

  void fit();
};

/// Gives its object another place and size on a screen of at most 6.5 inches.
class PhoneSpecificTransformChanges : public Component {
 public:
  static bool IsPhone();

  /// A rectangle's anchored position, or else the position in the world.
  Vector3 position{};
  float scale = 1;

 private:
  void Awake() override;
};

/// The shadows at both ends of a row that scrolls, each of which fades as its end is reached.
class ScrollFaders : public Component {
 public:
  void OnValueChanged(Vector2 position);
  /// Fades both out for good.
  void TransitionOut();

  float threshold = 0.1F;
  float baseAlpha = 1;
  Ref<runtime::Image> minImage;
  Ref<runtime::Image> maxImage;

 private:
  Routine fadeOut();
};

}  // namespace companions
