#pragma once

#include "runtime/vocabulary.h"

namespace hfi::core::ui::prompt::prompts {

/// Turns the back key into an event, a frame later, for the frontmost listeners only. What is in front goes
/// by the sorting order of the canvas plus the prompter's place among its siblings.
class PromptHardwareBackEvents : public Component {
 public:
  Event<> onHardwareBack;

 private:
  void Update() override;
  Routine competeForKey();
  int order() const;
};

}  // namespace hfi::core::ui::prompt::prompts
