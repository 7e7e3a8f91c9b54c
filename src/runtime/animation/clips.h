#pragma once

#include <functional>
#include <type_traits>

#include "runtime/animation/clip.h"
#include "runtime/maths/color.h"
#include "runtime/scene/scene_object.h"

/// The words in which clips are written:
///
///     {Show(badge), Scale(badge, 1).From(0).Over(0.3F, Ease::OutBack), Call(view, &View::Landed).AtEnd()}
///
/// A clone's clips act on the clone's objects, and a track or event whose target is gone does nothing.
namespace runtime::clips {

/// Any property with a getter and a setter.
template <std::derived_from<Object> Target, class Getter, class Setter,
          class Value = std::decay_t<std::invoke_result_t<Getter, Target&>>>
Track<Value> Set(Target& target, Getter getter, Setter setter, std::type_identity_t<Value> to) {
  return Track<Value>(
      [target = Ref(target), getter]() -> std::optional<Value> {
        if (!target) return std::nullopt;
        return std::invoke(getter, *target);
      },
      [target = Ref(target), setter](const Value& value) {
        if (!target) return;
        std::invoke(setter, *target, value);
      },
      std::move(to));
}

/// A public field.
template <std::derived_from<Object> Target, class Value, class Owner>
Track<Value> Set(Target& target, Value Owner::* field, std::type_identity_t<Value> to) {
  return Set(
      target, field, [field](Target& owner, const Value& value) { owner.*field = value; }, std::move(to));
}

/// Calls a member function, or a lambda that takes the receiver first and holds other objects as `Ref`s.
template <std::derived_from<Object> Receiver, class Handler, class... Constants>
ClipEvent Call(Receiver& receiver, Handler handler, Constants... constants) {
  return {[receiver = Ref(receiver), handler, constants...] {
    if (!receiver) return;
    std::invoke(handler, *receiver, constants...);
  }};
}

/// Makes the clip last at least this long.
ClipEvent Hold(float seconds);

/// A scene object, or the object of a component.
struct Subject {
  Subject(SceneObject& object) : object(object) {}
  Subject(const Component& component) : object(component.sceneObject()) {}
  template <class T>
  Subject(const Ref<T>& target) : Subject(*target) {}

  SceneObject& object;
};

Track<bool> Activate(Subject subject, bool active);
inline Track<bool> Show(Subject subject) { return Activate(subject, true); }
inline Track<bool> Hide(Subject subject) { return Activate(subject, false); }
Track<bool> Enable(Component& component, bool enabled);

/// These three are relative to the parent.
Track<Vector3> Move(Subject subject, Vector3 position);
/// In degrees, each blended on its own, so that a turn may be a whole circle or more.
Track<Vector3> Turn(Subject subject, Vector3 angles);
Track<Vector3> Stretch(Subject subject, Vector3 scale);
/// The same factor on every axis.
Track<float> Scale(Subject subject, float factor);

}  // namespace runtime::clips
