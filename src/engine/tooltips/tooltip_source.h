#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "engine/maths/bounds_util.h"
#include "foundation/versioned_model.h"

namespace hfi::core::ui::enginegui::tooltips {

/// Something that has a tooltip. Its version moves with the content.
class ITooltipSource : public virtual Tessel::utils::IVersionedModel, public virtual ISceneObject {
 public:
  virtual std::any Data() const = 0;
  /// What the tooltip is placed beside.
  virtual Ref<ComponentBounds> Bounds() const = 0;
  virtual bool isActiveAndEnabled() const = 0;
};

/// Says what a pointer rests on. Its version must move in every frame in which that is a source.
class ITooltipPressProcessor : public virtual Tessel::utils::IVersionedModel {
 public:
  /// For how many seconds the current source has been pointed at.
  virtual float TooltipAge() const = 0;
  virtual bool TooltipIsTouch() const = 0;
  virtual Ref<ITooltipSource> CurrentTooltip() const = 0;
};

class TooltipSource : public Component, public ITooltipSource {
 public:
  std::any Data() const override { return getData(); }
  Ref<ComponentBounds> Bounds() const override { return bounds; }
  bool isActiveAndEnabled() const override { return IsActiveAndEnabled(); }
  std::uint64_t Version() const override;

 protected:
  virtual std::any getData() const = 0;
  /// In place of `Awake`; the bounds have been found by then.
  virtual void awake() {}
  void markDirty() { isDirty = true; }

 private:
  void Awake() final;

  Ref<ComponentBounds> bounds;
  mutable std::uint64_t version = 1;
  mutable bool isDirty = false;
};

/// Its data is a `std::string`. Its object needs a `ComponentBounds`.
class StringTooltipSource : public TooltipSource {
 public:
  const std::string& TooltipString() const { return tooltipString; }
  void SetTooltipString(std::string value);

 private:
  std::any getData() const override { return tooltipString; }
  void awake() override;

  std::string tooltipString;
};

/// Beside a source: its own delays, in seconds. A negative one leaves the activator's in force.
class TooltipDelayOverride : public Component {
 public:
  float CursorDelay = -1;
  float TouchDelay = -1;
};

}  // namespace hfi::core::ui::enginegui::tooltips
