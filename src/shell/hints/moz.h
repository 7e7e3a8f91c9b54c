#pragma once

#include <optional>
#include <vector>

#include "runtime/animation/animator.h"
#include "runtime/ui/events/handlers.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/vocabulary.h"

namespace ldg::moz {

class DisableMoz;
class MozManager;

/// A hover hint: something that shows once the pointer has rested on its object, where a `MozManager` is
/// awake. All times are unscaled.
class BaseMoz : public Component, public runtime::IPointerEnterHandler, public runtime::IPointerExitHandler {
 public:
  void OnPointerEnter(runtime::PointerEventData& event) override;
  void OnPointerExit(runtime::PointerEventData& /*event*/) override { OnPointerExit(); }
  virtual void OnPointerEnter();
  virtual void OnPointerExit();

  /// Whether the hint is shown.
  bool MozActive() const { return mozActive; }

  /// For the manager.
  void ManagedUpdate();
  void HoldBack(float seconds) { showMozTime = Time::UnscaledNow() + seconds; }

  /// How far the rectangle sticks out of the screen, in pixels: negative to the left and below.
  static Vector2 CalculateRectTransformEdgeBleed(const runtime::RectTransform& rect,
                                                 const runtime::Camera& camera);

  /// In seconds.
  float mozDelay = 0.6F;

 protected:
  void Start() override;
  void OnDisable() override { OnPointerExit(); }
  void OnDestroy() override;

  /// There is no event when the pointer's coming was reported without one.
  virtual void initMoz(const std::optional<runtime::PointerEventData>& event) = 0;
  virtual void updateMoz() = 0;
  virtual void endMoz() = 0;

 private:
  void attach();
  void hide();

  std::optional<runtime::PointerEventData> enterEventData;
  bool isPointerEntered = false;
  bool mozActive = false;
  double showMozTime = 0;
  Ref<MozManager> mozManager;
};

/// Drives a scene's hints, and lets one show at a time.
class MozManager : public Component {
 public:
  void RegisterMoz(BaseMoz& moz);
  void UnregisterMoz(BaseMoz& moz);
  /// Whether the hint may show now. If so, the one before it is hidden.
  bool SetCurrent(BaseMoz& moz);

  /// No hint shows until every source has enabled them again.
  void DisableMoz(moz::DisableMoz& source);
  void EnableMoz(moz::DisableMoz& source);

  /// For how many seconds a click or a scroll hides the hint.
  float resetDelay = 1;

 private:
  void Update() override;
  void hideCurrent();

  std::vector<Ref<BaseMoz>> allMoz;
  Ref<BaseMoz> current;
  std::vector<Ref<moz::DisableMoz>> mozDisabledSources;
};

/// Keeps hints away from its start until it is first disabled.
class DisableMoz : public Component {
  void Start() override;
  void OnDisable() override;

  Ref<MozManager> mozManager;
};

/// Sets an animator's bool for as long as the pointer is on its object, without delay.
class HinterMoz : public BaseMoz {
 public:
  Ref<runtime::Animator> animator;
  std::string mouseoverName = "Mouseover";

 private:
  void Awake() override { mozDelay = 0; }
  void initMoz(const std::optional<runtime::PointerEventData>& /*event*/) override { show(true); }
  void updateMoz() override {}
  void endMoz() override { show(false); }
  void show(bool shown);
};

}  // namespace ldg::moz
