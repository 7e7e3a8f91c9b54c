#pragma once

#include <cstdint>
#include <functional>

#include "runtime/ui/events/handlers.h"
#include "runtime/vocabulary.h"
#include "serialization/records/match_type.h"

namespace runtime {
class RectTransform;
class Selectable;
}  // namespace runtime

namespace qiv::src::menus {

/// Beside a vertical scroll view whose rows are equally high: brings it to rest on a whole row once a drag
/// ends.
class ScrollRectElementSnap : public Component, public runtime::IEndDragHandler {
 public:
  /// For the end of a drag. Does nothing for a list without rows.
  void OnPointerUp();
  void OnEndDrag(runtime::PointerEventData& /*event*/) override { OnPointerUp(); }
  /// The snap to a row, for the caller to start.
  Routine LerpToSceneObject(const SceneObject& row);
  /// Of two that are equally near, the earlier. Without rows, `current` itself.
  float FindNearestPoint(float current) const;

  /// The distance from one row to the next.
  float stepSize = 0;
  Ref<runtime::RectTransform> content;
  float lerpTime = 0.1F;

 private:
  Routine snapTo(float target);
};

/// Colours the image on its object whenever a control is switched on or off. With a control that starts
/// switched off, the image keeps its own colour at first.
class InteractableColor : public Component {
 public:
  Ref<runtime::Selectable> button;
  Color interactableColor = Color::White();
  Color uninteractableColor = Color::White();

 private:
  void Update() override;

  bool cachedValue = false;
};

/// Selects the control on its object a frame after each time that it is enabled, or later, as soon as the
/// control is interactable.
class SetSelectedOnEnable : public Component {
 private:
  void OnEnable() override;
  Routine selectWhenInteractable(Ref<runtime::Selectable> selectable);
};

/// Keeps multi-touch input in step with the configuration.
class ConfigureMultiTouch : public Component {
 private:
  void Awake() override { apply(); }
  void Update() override;
  void apply();

  std::uint64_t appliedVersion = 0;
};

/// What the in-match menus ask of the match on screen. A match client fills in `Static<MatchOnScreen>()`;
/// without one there is no match model to ask.
struct MatchOnScreen {
  /// The type of the current match.
  std::function<hfi::core::match::MatchType()> matchType;
  /// Whether an online match is on screen and is being played live. Unset where there is no online match.
  std::function<bool()> onlineMatchIsLive;
};

/// Offers, in the in-match options, the buttons for a match that stays to be taken up again, or those for
/// one that ends when it is left: the tutorial, and a live online match.
class WillowOptionsMenuController : public Component {
 public:
  /// Throws InvalidOperationException where there is no match model.
  static bool IsPersistentMatch();

  Ref<SceneObject> persistentMatchButtons;
  Ref<SceneObject> nonPersistentMatchButtons;

 private:
  void OnEnable() override;
};

}  // namespace qiv::src::menus
