#pragma once

#include "shell/dialogs/dialog_renderer.h"

namespace runtime {
class Label;
}

namespace qiv::src::menus {

/// Says what became of a request to a queue. The estimate and the reason are not shown.
class QueuePopup : public DialogRenderer {
 public:
  void QueueSuccessful(int /*estimatedWait*/) { say("playonline.enteredQueue"); }
  void QueueFailed(const std::string& /*reason*/) { say("playonline.queueFailed"); }
  void QueueLeft() { say("playonline.leftQueue"); }

  Ref<runtime::Label> title;

 private:
  void say(std::string_view key);
};

/// Keeps its object active exactly while the account waits in a queue.
class RankedQueueDisabler : public Component {
 public:
  std::string queueName;

 private:
  void Start() override;
};

}  // namespace qiv::src::menus
