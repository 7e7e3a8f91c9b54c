#pragma once

#include <array>
#include <memory>
#include <string>

#include "runtime/core/object.h"
#include "runtime/routines/scheduler.h"
#include "runtime/scene/component_lookup.h"

namespace runtime {

class Transform;

/// For interfaces whose users need to reach the implementer's scene object: derive from it virtually.
/// Every component already implements it.
class ISceneObject {
 public:
  virtual ~ISceneObject() = default;
  virtual SceneObject& sceneObject() const = 0;
  virtual Transform& transform() const = 0;
};

namespace detail {

enum FrameHook { kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kFrameHookCount };

/// What `AddComponent` learns of a component's class.
struct ComponentTraits {
  std::unique_ptr<Component> (*copy)(const Component&);
  std::array<bool, kFrameHookCount> hasHook;
};

}  // namespace detail

/// Behaviour attached to a scene object, which owns it. Its public fields are what a builder configures.
///
/// A clone is made with the copy constructor: `Ref`s and bound listeners are retargeted on the way, and
/// routine handles and subscriptions come out empty. Other run-time state is made in `Awake` or kept in a
/// `Transient`. The constructor runs before the component has an object, so it only sets fields.
class Component : public Object, public virtual ISceneObject, public ComponentLookup<Component> {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), enabled(other.enabled) {}
  Component& operator=(const Component&) = delete;

  SceneObject& sceneObject() const final;
  Transform& transform() const final;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  /// True between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return live; }
  bool IsAwake() const { return awoken; }
  /// Whether `Destroy` was called for it, its object or an ancestor.
  bool IsDoomed() const;

  /// Runs the first step at once. The routine ends when this component is destroyed or its object is
  /// deactivated, but not when the component is only disabled. On an inactive object it logs an error.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { routines.StopAll(); }

  // The hooks. Override them privately; what they throw is logged.

  /// Inside `AddComponent`, even on a template, and not for clones: the place to add required components.
  virtual void OnAttached() {}
  /// Once, when the object is first active, even if the component is disabled. Everything built or cloned
  /// together exists by then, and all of it is woken before any of it is enabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first `Update`. For a start that takes frames, call `StartRoutine` here.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only for components that were woken.
  virtual void OnDestroy() {}

  /// The object or one of its ancestors got another parent.
  virtual void OnParentChanged() {}
  /// A child came, went, moved among its siblings or was doomed.
  virtual void OnChildrenChanged() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneObject;
  friend class World;

  SceneObject* attachedTo = nullptr;
  const detail::ComponentTraits* classTraits = nullptr;
  RoutineGroup routines;
  std::array<int, detail::kFrameHookCount> hookPositions{-1, -1, -1};
  bool enabled = true;
  bool awoken = false;
  bool live = false;
  bool startCalled = false;
  bool doomed = false;
  bool destroyed = false;
};

namespace detail {

// Naming an overridden hook gives a member of the derived class, or fails because it is private there.
// That is how components without a per-frame hook stay off its list, and cost nothing.
template <class T>
inline constexpr ComponentTraits kTraitsOf{
    .copy = [](const Component& original) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(original));
    },
    .hasHook = {!requires {requires std::same_as<decltype(&T::FixedUpdate), void (Component::*)()>;
}  // namespace detail
, !requires { requires std::same_as<decltype(&T::Update), void (Component::*)()>; },
    !requires { requires std::same_as<decltype(&T::LateUpdate), void (Component::*)()>; }
}  // namespace runtime
}
;

}  // namespace detail
}  // namespace runtime
