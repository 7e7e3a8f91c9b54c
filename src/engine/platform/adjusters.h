#pragma once

#include "engine/platform/adjustments.h"
#include "engine/platform/per_platform.h"

namespace hfi::core::platformdependent {

/// Adapts a component of its own object to the device class, once, on waking. An object takes one of each
/// kind.
template <class Adjustment>
class PlatformDependentAdjuster final : public Component {
 public:
  PerPlatform<Adjustment> Adjustments;

  /// Does nothing when neither the current nor the default platform has an adjustment.
  void SetTransformFromPlatformAdjustment() {
    if (const Adjustment* adjustment = Adjustments.FindApplicable()) {
      adjustment->ApplyAdjustment(sceneObject());
    }
  }

 private:
  void OnAttached() override {
    if (GetComponent<PlatformDependentAdjuster>() != this) {
      throw InvalidOperationException(sceneObject().Name() + " already has an adjuster of this kind.");
    }
  }
  void Awake() override { SetTransformFromPlatformAdjustment(); }
};

using PlatformDependentTransformAdjuster = PlatformDependentAdjuster<PlatformDependentTransformAdjustment>;
using PlatformDependentRectAdjuster = PlatformDependentAdjuster<PlatformDependentRectAdjustment>;
using PlatformDependentLayoutAdjuster = PlatformDependentAdjuster<PlatformDependentLayoutAdjustment>;
using PlatformDependentGridLayoutAdjuster = PlatformDependentAdjuster<PlatformDependentGridLayoutAdjustment>;
using PlatformDependentLayoutElementAdjuster =
    PlatformDependentAdjuster<PlatformDependentLayoutElementAdjustment>;
using PlatformDependentTextAdjuster = PlatformDependentAdjuster<PlatformDependentTextAdjustment>;
using PlatformDependentRichTextAdjuster = PlatformDependentAdjuster<PlatformDependentRichTextAdjustment>;

}  // namespace hfi::core::platformdependent
