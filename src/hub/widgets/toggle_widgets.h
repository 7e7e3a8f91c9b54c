#pragma once

#include "runtime/animation/animator.h"
#include "runtime/ui/widgets/toggle.h"
#include "shell/vocabulary.h"

namespace ldg::ui {

/// Delivers a pointer click to every handler on the toggle's object.
void SimulateClick(runtime::Toggle& toggle);

/// Takes the top dialog back when Escape or a phone's back key is pressed and no screen has acted on that.
class AndroidBackButtonHandler : public Component {
 public:
  void Consume() { Triggered = false; }

  /// Raised when there is no dialog to go back from.
  Event<> onDefaultDialogBack;
  /// Set when it has taken a dialog back.
  bool Triggered = false;

 private:
  void Update() override;
};

/// Clicks the toggle on its object whenever a dialog has appeared or gone without it.
class DisableToggleOnDialogHidden : public Component {
 public:
  Ref<DialogRenderer> dialogRenderer;

 private:
  void Awake() override;
  void Update() override;

  Ref<runtime::Toggle> toggle;
  Ref<AndroidBackButtonHandler> backButtonHandler;
  bool wasVisible = false;
};

/// Keeps the tab on its object in step with a section that other dialogs take the place of for a while. The
/// tab is clicked when the section appears without it, and goes off once none of them is left.
class TabFollowsSection : public Component {
 public:
  Ref<DialogRenderer> section;
  std::vector<Ref<DialogRenderer>> standIns;

 private:
  void Update() override;

  bool wasVisible = false;
  /// Counts from the moment that the last of them went; none until the section has appeared.
  std::optional<float> secondsWithout;
};

/// Switches the toggle on its object on whenever all of its group are off.
class FallbackToggle : public Component {
  void LateUpdate() override;
};

/// Copies a toggle's state into an animator's bool each time it is enabled.
class MatchAnimParamToToggleState : public Component {
 public:
  std::string parameterName = "ParamName";
  /// Unless set, those on its own object.
  Ref<runtime::Toggle> toggle;
  Ref<runtime::Animator> animator;

 private:
  void OnEnable() override;
};

}  // namespace ldg::ui
