#pragma once

#include "runtime/ui/events/collider_mouse.h"
#include "shell/hints/moz.h"

namespace ldg::moz {

/// The canvases on which hints appear.
class OverlayUI : public Component {
 public:
  const Ref<runtime::RectTransform>& MozCanvas() const { return mozCanvas; }
  const Ref<runtime::RectTransform>& TooltipCanvas() const { return tooltipCanvas; }

  Ref<runtime::RectTransform> mozCanvas;
  Ref<runtime::RectTransform> tooltipCanvas;

 private:
  void OnEnable() override;
};

/// For a component beside a tooltip that supplies its text.
class ILdgTooltipSource {
 public:
  virtual ~ILdgTooltipSource() = default;
  virtual std::string GetLocalizedTooltip() = 0;
};

/// A short text beside its object, which opens towards the middle of the screen.
class LdgTooltip : public BaseMoz {
 public:
  void SetLocKey(std::string key) { localizationKey = std::move(key); }

  /// Holds a label with a `RichTextLocalizer`.
  Ref<SceneObject> tooltipTemplate;

 private:
  void initMoz(const std::optional<runtime::PointerEventData>& event) override;
  void updateMoz() override {}
  void endMoz() override;
  Vector2 anchorPoint() const;
  void place(runtime::RectTransform& tooltip) const;

  std::string localizationKey = "Unset Loc Key";
  Ref<SceneObject> tooltipInstance;
  Ref<runtime::RectTransform> overlayCanvasRectT;
};

/// The same for an object with a collider.
class LdgColliderTooltip : public LdgTooltip, public runtime::IColliderMouseHandler {
 public:
  void OnMouseEnter() override { OnPointerEnter(); }
  void OnMouseExit() override { OnPointerExit(); }
};

}  // namespace ldg::moz
