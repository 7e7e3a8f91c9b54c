#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>

#include "foundation/hfi_event.h"
#include "runtime/core/event.h"
#include "runtime/core/type_info.h"

namespace hfi::core::events {

using Tessel::json::events::HFIEvent;

/// A handler for one class of event that does not keep its receiver alive. The handler takes the event by
/// reference, or nothing.
class WeakDelegate {
 public:
  /// `handler` is a member function of the receiver, or a lambda that may capture the receiver's `this`.
  template <class T, std::derived_from<runtime::Object> Target, class Handler>
  static WeakDelegate Of(Target* receiver, Handler handler) {
    WeakDelegate made = describe<T, Handler>();
    made.receiver = *receiver;
    made.declaringClass = &runtime::TypeOf<Target>();
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      made.member = runtime::detail::MemberKey::Of(handler);
      made.call = [handler](runtime::Object* target, HFIEvent& event) {
        invoke<T>(event, handler, *static_cast<Target*>(target));
      };
    } else {
      made.call = [handler](runtime::Object*, HFIEvent& event) mutable { invoke<T>(event, handler); };
    }
    return made;
  }

  /// A free function, which is always alive.
  template <class T, class... Parameters>
  static WeakDelegate Of(void (*function)(Parameters...)) {
    WeakDelegate made = describe<T, decltype(function)>();
    made.function = reinterpret_cast<void (*)()>(function);
    made.call = [function](runtime::Object*, HFIEvent& event) { invoke<T>(event, function); };
    return made;
  }

  const runtime::TypeInfo& EventType() const { return *eventType; }
  /// Null for a free function.
  const runtime::TypeInfo* DeclaringClass() const { return declaringClass; }
  /// The receiver while it lives; null for a free function.
  const runtime::Ref<runtime::Object>& GetStrongRef() const { return receiver; }

  bool IsAlive() const { return function || receiver; }
  /// Does nothing once the receiver has died. The event must be of `EventType`.
  void Invoke(HFIEvent& event) const;
  /// The same function on the same receiver. A lambda equals nothing.
  bool Equals(const WeakDelegate& other) const;
  std::string ToString() const;

 private:
  WeakDelegate() = default;

  template <class T, class Handler>
  static WeakDelegate describe() {
    static_assert(std::derived_from<T, HFIEvent>, "Interface types are not valid for events");
    WeakDelegate made;
    made.eventType = &runtime::TypeOf<T>();
    made.signature = &runtime::TypeOf<Handler>();
    return made;
  }

  template <class T, class Handler, class... Leading>
  static void invoke(HFIEvent& event, Handler& handler, Leading&... leading) {
    if constexpr (std::is_invocable_v<Handler&, Leading&..., T&>) {
      std::invoke(handler, leading..., static_cast<T&>(event));
    } else {
      std::invoke(handler, leading...);
    }
  }

  const runtime::TypeInfo* eventType = nullptr;
  const runtime::TypeInfo* signature = nullptr;
  const runtime::TypeInfo* declaringClass = nullptr;
  runtime::Ref<runtime::Object> receiver;
  runtime::detail::MemberKey member;
  void (*function)() = nullptr;
  std::function<void(runtime::Object* receiver, HFIEvent& event)> call;
};

}  // namespace hfi::core::events
