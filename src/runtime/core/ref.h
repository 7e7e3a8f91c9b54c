#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "runtime/core/object.h"

namespace runtime {

namespace detail {
[[noreturn]] void ThrowMissingReference(const std::type_info& pointerType, ObjectId id);
[[noreturn]] void ThrowNotAnObject(const std::type_info& type);
}  // namespace detail

/// A checked, weak reference to an `Object`, or to an interface that one implements. It tests false once
/// the target is gone, keeps its identity as a map key, and throws when followed dead. T may be incomplete
/// wherever the reference is only stored, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) pointAt(*target);
  }
  template <std::derived_from<T> U>
  Ref(U& target) {
    pointAt(target);
  }

  Ref(const Ref& other) : id(CloneMap::Retarget(other.id)), offset(other.offset) {}
  Ref(Ref&&) noexcept = default;
  Ref& operator=(const Ref& other) { return *this = Ref(other); }
  Ref& operator=(Ref&&) noexcept = default;

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : id(other.Id()) {
    if (T* target = other.Get()) offset = distance(*FindObject(id), *target);
  }

  /// The target, or null when there is none any more. The pointer is not for keeping.
  T* Get() const {
    Object* object = FindObject(id);
    return object ? reinterpret_cast<T*>(reinterpret_cast<std::byte*>(object) + offset) : nullptr;
  }

  T* operator->() const {
    T* target = Get();
    if (!target) detail::ThrowMissingReference(typeid(T*), id);
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return FindObject(id) != nullptr; }

  /// The same target as a U; empty when it is none, or gone.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(FindObject(id));
  }

  ObjectId Id() const { return id; }

  /// Compares identities: a dead reference is not equal to an empty one. Test for absence with `!ref`.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return id == other.Id();
  }
  template <class U>
  auto operator<=>(const Ref<U>& other) const {
    return id <=> other.Id();
  }
  bool operator==(const T* target) const { return Get() == target; }

 private:
  static std::ptrdiff_t distance(const Object& object, const T& target) {
    return reinterpret_cast<const std::byte*>(&target) - reinterpret_cast<const std::byte*>(&object);
  }

  void pointAt(T& target) {
    const auto* object = dynamic_cast<const Object*>(&target);
    if (!object) detail::ThrowNotAnObject(typeid(target));
    id = object->Id();
    offset = distance(*object, target);
  }

  ObjectId id;
  // Where the T lies within the object. Unlike an address, this also holds for the object's clone.
  std::ptrdiff_t offset = 0;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace runtime

template <class T>
struct std::hash<runtime::Ref<T>> {
  std::size_t operator()(const runtime::Ref<T>& ref) const noexcept {
    return std::hash<runtime::ObjectId>()(ref.Id());
  }
};
