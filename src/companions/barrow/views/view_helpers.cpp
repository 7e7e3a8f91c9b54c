/*
 * Helpers and small components for the views: they fill labels and pictures, move the key
 * selection, drive animators by name, and react to pointer or wheel input. The animator
 * switchboard builds its key map on waking, and its text-taking methods split the text and look
 * the key up there. Triggers then go through a routine that waits for the end of the frame, while
 * bools and resets take effect within the call. The other components share no state with one
 * another and work from their own Awake, Start or pointer handlers.
 */
#include "companions/barrow/views/view_helpers.h"

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/numeric_stepper.h"
#include "content/audio/audio_util.h"
#include "foundation/text/l.h"
#include "input/module/event_system_extensions.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/label.h"
#include "runtime/ui/rect_transform.h"
#include "theme/parts/graphics.h"
#include "theme/tokens.h"

namespace barrow {
namespace {

struct KeyAndParameter {
  std::string key;
  std::string parameter;
};

/// "key:parameter", or none for a text that is not made of exactly two parts.
std::optional<KeyAndParameter> Split(const std::string& text) {
  const auto colon = text.find(':');
  // The second search starts past the first colon, so "a:b:c" gives none, while "meeple:Present"
  // gives "meeple" and "Present". Empty halves pass: ":Present" has an empty key.
  if (colon == std::string::npos || text.find(':', colon + 1) != std::string::npos) return std::nullopt;
  return KeyAndParameter{text.substr(0, colon), text.substr(colon + 1)};
}

}  // namespace

// The card needs a picture view and a label within reach of the child search, as both results are
// used unchecked. The artifact's name is a text key, looked up before it is shown.
void ShowArtifact(SceneObject& card, const ArtifactData& artifact) {
  card.GetComponentInChildren<theme::PictureView>()->Load(artifact.art);
  card.GetComponentInChildren<runtime::Label>()->SetText(L::LT(artifact.artifactName));
}

Routine KeysOntoWhatTheViewMade(Ref<SceneObject> view, Ref<SceneObject> made,
                                Ref<runtime::Selectable> control) {
  // Bounds the wait: if the selection has not entered the view after ten frames, the routine ends
  // and leaves it alone.
  constexpr int kMostFrames = 10;
  for (int frame = 0; frame < kMostFrames && view && made && control; ++frame) {
    co_yield NextFrame();
    const Ref<runtime::EventSystem> events = runtime::EventSystem::Current();
    const Ref<SceneObject> selected = events ? events->SelectedObject() : nullptr;
    if (!selected || !selected->IsChildOf(*view)) continue;
    if (!selected->IsChildOf(*made)) hfi::core::input::SelectIfAllowed(events, control->sceneObject());
    // Ends after the first selection found inside the view, moved or not, so that later moves by
    // the player are not overridden.
    co_return;
  }
}

void SubAnimatorTrigger::Awake() {
  // Entries without an animator are skipped, and the last of several with the same key wins. An
  // animator set by hand before waking is replaced if the list names its key too.
  for (const ControllerKVP& entry : controllers) {
    if (entry.controller) byKey[entry.key] = entry.controller;
  }
}

void SubAnimatorTrigger::SetAnimatorForKey(const std::string& key, runtime::Animator& animator) {
  byKey[key] = animator;
}

void SubAnimatorTrigger::SetTriggerForAnimator(const std::string& text) {
  const auto split = Split(text);
  if (!split) {
    Log::Error("[ControllerKVP.SetTriggerForAnimator] Invalid str:" + text);
    return;
  }
  const auto found = byKey.find(split->key);
  if (found == byKey.end() || !found->second) {
    Log::Error("[ControllerKVP] No animator found for:" + text);
    return;
  }
  StartRoutine(setTriggerAtEndOfFrame(found->second, split->parameter));
}

// Takes both arguments by value, because the routine outlives the call that started it.
Routine SubAnimatorTrigger::setTriggerAtEndOfFrame(Ref<runtime::Animator> animator, std::string trigger) {
  co_yield WaitForEndOfFrame();
  // The animator may have gone during the wait.
  if (!animator) co_return;
  animator->sceneObject().SetActive(true);
  animator->SetTrigger(trigger);
}

void SubAnimatorTrigger::ResetTriggerForAnimator(const std::string& text) {
  const auto split = Split(text);
  if (!split) {
    Log::Error("[ControllerKVP.ResetTriggerForAnimator] Invalid str:" + text);
    return;
  }
  byKey.at(split->key)->ResetTrigger(split->parameter);
}

void SubAnimatorTrigger::SetBoolForAnimatorToTrue(const std::string& text) {
  const auto split = Split(text);
  if (!split) {
    Log::Error("[SubAnimatorTrigger.SetBoolForAnimatorToTrue] Invalid str:" + text);
    return;
  }
  const auto found = byKey.find(split->key);
  if (found == byKey.end() || !found->second) {
    Log::Error("[SubAnimatorTrigger.SetBoolForAnimatorToTrue] no animator for token:" + split->parameter);
    return;
  }
  // Unlike a trigger, this neither waits nor switches the animator's object on.
  found->second->SetBool(split->parameter, true);
}

void SubAnimatorTrigger::SetBoolForAnimatorToFalse(const std::string& text) {
  const auto split = Split(text);
  if (!split) {
    Log::Error("[SubAnimatorTrigger.SetBoolForAnimatorToFalse] Invalid str:" + text);
    return;
  }
  const auto found = byKey.find(split->key);
  if (found == byKey.end() || !found->second) {
    Log::Error("[SubAnimatorTrigger.SetBoolForAnimatorToFalse] no animator for token:" + split->parameter);
    return;
  }
  found->second->SetBool(split->parameter, false);
}

void AudioControllerStepper::Start() {
  const Ref<NumericStepper> stepper = GetComponent<NumericStepper>();
  if (!stepper) return;
  // Keeps whatever else listens to the wheel.
  stepper->onValueChanged = [heard = stepper->onValueChanged, self = Ref(*this)](NumericStepper& turned) {
    // The earlier listener runs before the sound. `self` is tested because the stepper holds this
    // handler and could outlast the component.
    if (heard) heard(turned);
    if (self) hfi::core::audio::AudioUtil::Play(self->sound);
  };
}

void OffsetTransformButtonFX::OnPointerDown(runtime::PointerEventData& /*event*/) {
  // A second press before the release is ignored, so the offset is never added twice.
  if (!target || pressed) return;
  pressed = true;
  target->SetAnchoredPosition(target->AnchoredPosition() + offset);
  nudgedTo = target->AnchoredPosition();
}

void OffsetTransformButtonFX::OnPointerUp(runtime::PointerEventData& /*event*/) {
  // Clears the flag as it tests it, so a release without a press moves nothing. With the default
  // offset, a target at (0, 10) goes down to (0, 6) and comes back to (0, 10).
  if (!target || !std::exchange(pressed, false)) return;
  // A layout that has placed the target again meanwhile has undone the nudge already.
  if (target->AnchoredPosition() == nudgedTo) target->SetAnchoredPosition(nudgedTo - offset);
}

void ShowOnPlatform::Awake() {
  if (!showInEditor && hfi::core::platformdependent::PlatformUtil::CurrentPlatform() != platform) {
    sceneObject().SetActive(false);
  }
}

// The key is read once, on waking, so changing it afterwards does not alter the label.
void LocText::Awake() { GetComponent<runtime::Label>()->SetText(L::LT(key)); }

void EncounterBackground::Start() {
  const ExpansionData* expansion = Data().selectedExpansion;
  if (!expansion) return;
  SceneObject& picture = sceneObject().CreateChild<runtime::RectTransform>("Background");
  runtime::RectTransform::Of(picture)->Stretch();
  auto& view = picture.AddComponent<theme::PictureView>();
  view.SetType(runtime::Image::Type::Cover);
  // Rounded as the panels beside it are.
  view.SetCornerRadius(theme::kCardRadius);
  // The picture stretches over its whole parent, so it must let pointer events through.
  view.SetRaycastTarget(false);
  view.Load(expansion->expansionBackground);
}

void InstantiateDialogImage::Start() { Log::Error("InstantiateDialgImage not implemented"); }

}  // namespace barrow
