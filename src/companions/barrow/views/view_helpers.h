#pragma once

#include <map>
#include <string>
#include <vector>

#include "companions/barrow/data/piece_data.h"
#include "companions/barrow/views/game_view.h"
#include "engine/screen/platform_util.h"
#include "runtime/ui/events/handlers.h"

namespace runtime {
class Animator;
class Image;
class RectTransform;
}  // namespace runtime

namespace barrow {

/// Puts the artifact's picture and name on a card made from one of the artifact templates.
void ShowArtifact(SceneObject& card, const ArtifactData& artifact);

/// A view takes the keys a frame after it opens, among the controls that its builder made: once they stand
/// in `view`, they move on to `control`, one of those that it made itself into `made`, unless they stand
/// there already.
Routine KeysOntoWhatTheViewMade(Ref<SceneObject> view, Ref<SceneObject> made,
                                Ref<runtime::Selectable> control);

/// An animator that a `SubAnimatorTrigger` knows by a key.
struct ControllerKVP {
  std::string key;
  Ref<runtime::Animator> controller;
};

/// Lets one handler drive several animators, each named by a key: its texts read "key:parameter".
class SubAnimatorTrigger : public Component {
 public:
  void SetAnimatorForKey(const std::string& key, runtime::Animator& animator);
  /// At the end of the frame, so that an animator switched on by the same press has woken by then; the
  /// animator's object is switched on first.
  void SetTriggerForAnimator(const std::string& text);
  void ResetTriggerForAnimator(const std::string& text);
  void SetBoolForAnimatorToTrue(const std::string& text);
  void SetBoolForAnimatorToFalse(const std::string& text);

  std::vector<ControllerKVP> controllers;

 private:
  void Awake() override;
  Routine setTriggerAtEndOfFrame(Ref<runtime::Animator> animator, std::string trigger);

  std::map<std::string, Ref<runtime::Animator>> byKey;
};

class NumericStepper;

/// Sounds each turn of the number wheel beside it.
class AudioControllerStepper : public Component {
 public:
  /// An audio item.
  std::string sound;

 private:
  void Start() override;
};

/// Nudges a target while the pointer holds the control down.
class OffsetTransformButtonFX : public Component,
                                public runtime::IPointerDownHandler,
                                public runtime::IPointerUpHandler {
 public:
  void OnPointerDown(runtime::PointerEventData& event) override;
  void OnPointerUp(runtime::PointerEventData& event) override;

  Ref<runtime::RectTransform> target;
  Vector2 offset{0, -4};

 private:
  bool pressed = false;
  Vector2 nudgedTo;
};

/// Keeps its object only on one kind of device.
class ShowOnPlatform : public Component {
 public:
  hfi::core::platformdependent::Platform platform = hfi::core::platformdependent::QivPlatformUtil::DESKTOP;
  /// Keeps it everywhere, for a look at every layout at once.
  bool showInEditor = false;

 private:
  void Awake() override;
};

/// Shows a text key in the label beside it.
class LocText : public Component {
 public:
  std::string key;

 private:
  void Awake() override;
};

/// The picture of the chosen box behind an encounter.
class EncounterBackground : public Component {
 private:
  void Start() override;
};

/// A picture that a dialog was to make for itself; no dialog makes one.
class InstantiateDialogImage : public Component {
 public:
  Ref<runtime::Image> image;

 private:
  void Start() override;
};

/// A set-up step that shows what goes into the bag.
class BagSetupView : public GameView {
 public:
  Ref<SceneObject> container;
};

/// Marks a seat's control.
class SelectPlayerControl : public Component {};

}  // namespace barrow
