#pragma once

#include "input/module/strategies.h"

namespace hfi::core::input::compositeModule::navigation {

/// The base of the components that move the selection.
class SelectionNavigator : public Component, public ISelectionNavigationStrategy {
 public:
  const std::string& StrategyName() const override { return navigationStrategy; }

  std::string navigationStrategy = kAnyStrategy;
};

class NoNavigationNavigator : public SelectionNavigator {
 public:
  std::optional<Ref<Selectable>> GetSelectionNavigation(const InputDetector& /*inputDetector*/,
                                                        const Ref<Selectable>& /*current*/,
                                                        Candidates /*valid*/,
                                                        Candidates /*prioritized*/) override {
    return std::nullopt;
  }
};

/// Moves the selection by two axes: at once, again after `repeatDelay`, and from then on at a steady rate.
/// With nothing valid selected, it selects the first valid element even without input: the first of the
/// prioritized, or else, where the selected element has just been switched off, the one nearest to it.
class AxialSelectionNavigator : public SelectionNavigator {
 public:
  std::optional<Ref<Selectable>> GetSelectionNavigation(const InputDetector& inputDetector,
                                                        const Ref<Selectable>& current, Candidates valid,
                                                        Candidates prioritized) override;

  float RepeatDelay() const { return repeatDelay; }
  bool PreferCardinalDirections() const { return preferCardinalDirections; }
  void SetPreferCardinalDirections(bool value) { preferCardinalDirections = value; }
  bool FastAndRectless() const { return fastAndRectless; }
  void SetFastAndRectless(bool value) { fastAndRectless = value; }
  /// An absent camera means the main one, or else the first.
  void SetContextCamera(const Ref<runtime::Camera>& camera);
  /// The camera that sees the elements which are not on an overlay. Throws if there is no obvious one.
  runtime::Camera& NavCamera();

  std::string horizontalMoveAxis = "Horizontal";
  std::string verticalMoveAxis = "Vertical";
  float repeatDelay = 0.5F;
  float navActionsAllowedPerSecond = 10;
  float navVectorDeadzone = 0.6F;
  /// The least cosine between a move and the way to an element that its ray does not hit.
  float navVectorDotThreshhold = 0.65F;
  /// Tries straight up, down, left or right before the exact direction of the stick.
  bool preferCardinalDirections = false;
  /// Skips the ray test against the elements' rectangles.
  bool fastAndRectless = false;

 private:
  bool isBlockedByKeyboard();
  bool isTimeToMove(const InputDetector& inputDetector, bool continues) const;
  Ref<Selectable> findSelectable(const Selectable& source, MoveDirection direction, Vector2 move,
                                 Candidates valid, Candidates prioritized);
  Ref<Selectable> wayBackFrom(const Selectable& source, MoveDirection direction, Candidates valid,
                              Candidates prioritized);
  /// Whether a move up or down scrolls the selected view rather than leaving it.
  bool scrollsInPlace(const Selectable& source, MoveDirection direction);
  /// Where a move up or down finds nothing, what lies beyond the controls scrolls into view.
  void pageThrough(const Selectable& source, MoveDirection direction);
  Ref<Selectable> nearestTo(const Selectable& gone, Candidates valid);
  Ref<Selectable> bestInDirection(const Selectable& source, Vector2 direction, Candidates valid);
  bool isScrolledAwayFrom(const Selectable& source, const Selectable& candidate);
  Ref<Selectable> bestInCone(Vector2 origin, Vector2 direction, float reach, Candidates candidates);
  Vector2 toScreen(const Transform& owner, Vector3 worldPoint);
  Rect screenBox(const Transform& element);

  int consecutiveMoveCount = 0;
  Vector2 lastMoveVector{};
  double prevActionTime = 0;
  /// The last frame in which the on-screen keyboard was seen.
  std::optional<std::int64_t> keyboardFrame;
  Ref<runtime::Camera> navCamera;
};

}  // namespace hfi::core::input::compositeModule::navigation
