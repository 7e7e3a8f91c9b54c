#pragma once

#include "runtime/animation/animator.h"
#include "runtime/ui/events/collider_mouse.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/vocabulary.h"

namespace utils {

/// Lets a finger that came down elsewhere slide onto the button on its object, and press it by lifting.
class PointerEnterExitButton : public Component,
                               public runtime::IPointerEnterHandler,
                               public runtime::IPointerExitHandler,
                               public runtime::IPointerUpHandler,
                               public runtime::IColliderMouseHandler {
 public:
  void OnPointerEnter(runtime::PointerEventData& /*event*/) override { OnMouseEnter(); }
  void OnPointerExit(runtime::PointerEventData& /*event*/) override { OnMouseExit(); }
  void OnPointerUp(runtime::PointerEventData& event) override;
  void OnMouseEnter() override;
  void OnMouseExit() override;

  Event<> onPointerEnter;
  Event<> onPointerExit;
  /// A bool of the animator on its object, if there is one.
  std::string pressedParam = "Pressed";

 private:
  void Start() override;
  void Update() override;
  Routine leave();
  void setTapHovering(bool hovering);

  bool tapHovering = false;
  Ref<runtime::Button> button;
  Ref<runtime::Animator> buttonAnimator;
};

}  // namespace utils
