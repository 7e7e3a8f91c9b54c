#pragma once

#include "runtime/ui/widgets/selectable.h"

namespace runtime {

/// A control that acts on a left click, a tap or a submit.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  /// Raises `onClick` if the button is usable.
  void Press();

  void OnPointerClick(PointerEventData& event) override;
  void OnSubmit(BaseEventData& event) override;

  Event<> onClick;
};

}  // namespace runtime
