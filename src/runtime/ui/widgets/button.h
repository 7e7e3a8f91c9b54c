#pragma once

#include "runtime/ui/widgets/selectable.h"

namespace runtime {

/// A control that acts on a left click, a tap, a submit, or Space while it is selected.
class Button : public Selectable,
               public IPointerClickHandler,
               public ISubmitHandler,
               public IUpdateSelectedHandler {
 public:
  /// Raises `onClick` if the button is usable.
  void Press();

  void OnPointerClick(PointerEventData& event) override;
  void OnSubmit(BaseEventData& event) override;
  void OnUpdateSelected(BaseEventData& event) override;

  Event<> onClick;
};

}  // namespace runtime
