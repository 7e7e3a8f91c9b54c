/*
 * Plays a control's sounds for pointer and navigation events. Pointer entry and selection share
 * one flag and one sound handle, so selecting a control that the pointer is already on starts
 * nothing new. Leaving or disabling clears both and plays the exit sound, whether or not the
 * control is interactable.
 */
#include "engine/audio/ui_pointer_sounds.h"

#include "engine/audio/play_sound.h"
#include "engine/scene/component_lookups.h"

namespace amber {

using runtime::BaseEventData, runtime::PointerEventData;

void UIPointerSounds::Awake() {
  selectable = SceneObjectUtil::GetComponentOrThrow<runtime::Selectable>(sceneObject());
  // Both fallbacks are settled once, on waking, so a later change of withinSound or downSound does
  // not reach them.
  if (selectSound.empty()) {
    selectSound = withinSound.empty() ? "mouseOver" : withinSound;
  }
  if (submitSound.empty()) {
    submitSound = downSound.empty() ? "button1" : downSound;
  }
}

void UIPointerSounds::OnPointerDown(PointerEventData& event) {
  if (counts(event)) {
    playIfInteractable(downSound);
  }
}

void UIPointerSounds::OnPointerUp(PointerEventData& event) {
  // Pressing on the control and dragging off it before letting go stays silent.
  if (event.eligibleForClick && *isWithin && counts(event)) {
    playIfInteractable(upSound);
  }
}

void UIPointerSounds::OnPointerEnter(PointerEventData&) {
  *isWithin = true;
  if (selectable->IsInteractable()) {
    startWithin(withinSound);
  }
}

void UIPointerSounds::OnSelect(BaseEventData&) {
  if (selectable->IsInteractable() && !*isWithin) {
    startWithin(selectSound);
    *isWithin = true;
  }
}

void UIPointerSounds::playIfInteractable(const std::string& sound) const {
  if (selectable->IsInteractable()) {
    AudioUtil::Play(sound);
  }
}

void UIPointerSounds::startWithin(const std::string& sound) {
  // The pointer may enter a selected control, whose loop nothing could stop once its handle is replaced.
  stopLoop();
  withinLoop = AudioUtil::Play(sound);
}

void UIPointerSounds::stopLoop() {
  // Only a loop is cut off. A sound that plays once runs to its end and merely loses its handle.
  if (withinLoop.Loops()) {
    withinLoop.Stop();
  }
  withinLoop = {};
}

void UIPointerSounds::stopWithin() {
  *isWithin = false;
  stopLoop();
  AudioUtil::Play(exitSound);
}

}  // namespace amber
