#pragma once

#include <algorithm>
#include <vector>

#include "input/presses/input_manager.h"

namespace hfi::core::input {

/// A test that a builder hands to `EngineEventConditions`.
template <class T>
class Condition : public Component {
 public:
  virtual bool Matches(const T& item) const = 0;
};

/// Raises one of two events for an item: success needs all of `matchAll` and, unless that list is empty, one
/// of `matchAny`.
template <class T, std::derived_from<Condition<T>> ConditionType>
class EngineEventConditions : public Component {
 public:
  void CheckConditions(const T& item) const {
    const auto matches = [&item](const Ref<ConditionType>& condition) { return condition->Matches(item); };
    const bool all = std::ranges::all_of(matchAll, matches);
    const bool any = matchAny.empty() || std::ranges::any_of(matchAny, matches);
    (all && any ? onSuccess : onFail).Invoke(item);
  }

  std::vector<Ref<ConditionType>> matchAll;
  std::vector<Ref<ConditionType>> matchAny;
  Event<const T&> onSuccess;
  Event<const T&> onFail;
};

class PressFilter : public Condition<PressPtr> {};

/// Goes by whether there is a mouse cursor, not by the kind of the press.
class FilterPressByTouch : public PressFilter {
 public:
  enum class PressType { Touch = 0, Click = 1 };

  bool Matches(const PressPtr& press) const override;

  PressType RespondsTo = PressType::Touch;
};

/// Matches a press that went down on or below its object or, once it is over, came up there.
class FilterPressWithinHierarchy : public PressFilter {
 public:
  bool Matches(const PressPtr& press) const override;
};

/// Matches presses of the chosen mouse buttons, and no fingers.
class MouseButtonFilter : public PressFilter {
 public:
  enum MouseButtonFlags { Left = 1, Right = 2, Middle = 4 };

  bool Matches(const PressPtr& press) const override;

  int mouseFlags = 0;
};

/// Tests the start and the end of every press against its filters.
class FilteredPressEventActions : public EngineEventConditions<PressPtr, PressFilter> {
 public:
  void CheckPress(const PressEvent& event) const;

  bool handlePressStart = true;
  bool handlePressEnd = true;
  /// Unless set, the app's.
  Ref<InputManager> inputManager;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hfi::core::input
