#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "runtime/core/ref.h"

namespace runtime {

namespace detail {

/// The bytes of a member function pointer, by which a listener is found again.
struct MemberKey {
  std::array<std::byte, 2 * sizeof(void*)> bytes{};
  bool operator==(const MemberKey&) const = default;

  template <class Member>
  static MemberKey Of(Member member) {
    MemberKey key;
    if constexpr (std::is_member_function_pointer_v<Member>) {
      std::memcpy(key.bytes.data(), &member, sizeof member);
    }
    return key;
  }
};

struct Listener {
  enum class Origin { RunTime, Builder };

  /// Empty for a listener that a Subscription holds.
  Ref<Object> receiver;
  MemberKey member;
  Origin origin = Origin::RunTime;
  std::function<void(Object* receiver, const void* arguments)> call;
  bool removed = false;
};

}  // namespace detail

/// Keeps a listener on its event for as long as it lives. A copy is empty, so a clone shares none.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::Listener> listener) : listener(std::move(listener)) {}
  Subscription(const Subscription&) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription() { Reset(); }

  void Reset();
  explicit operator bool() const { return !listener.expired(); }

 private:
  std::weak_ptr<detail::Listener> listener;
};

/// The part of `Event` that does not depend on its arguments.
class EventBase {
 public:
  EventBase() = default;
  /// A copy has the bound listeners only.
  EventBase(const EventBase& other);
  EventBase(EventBase&&) noexcept = default;
  EventBase& operator=(EventBase other) noexcept;

  /// Removes the newest listener added with this receiver and member.
  template <class Receiver, class Member>
  void RemoveListener(const Receiver* receiver, Member member) {
    remove(receiver->Id(), detail::MemberKey::Of(member));
  }
  template <class Receiver, class Member>
  bool HasListener(const Receiver* receiver, Member member) const {
    return find(receiver->Id(), detail::MemberKey::Of(member)) != nullptr;
  }

  /// Removes everything that `receiver` added at run time, lambdas included.
  void RemoveListeners(const Object* receiver);
  /// Bound listeners stay.
  void RemoveAllListeners();

  int ListenerCount() const;

 protected:
  std::weak_ptr<detail::Listener> add(detail::Listener listener);
  void dispatch(const void* arguments) const;

 private:
  using Listeners = std::vector<std::shared_ptr<detail::Listener>>;

  detail::Listener* find(ObjectId receiver, const detail::MemberKey& member) const;
  void remove(ObjectId receiver, const detail::MemberKey& member);
  void removeWhere(const std::function<bool(const detail::Listener&)>& unwanted);

  // Replaced, never changed in place, while a dispatch holds it.
  std::shared_ptr<Listeners> listeners;
};

/// Calls its listeners in the order in which they were added. Listeners are held weakly. One added during
/// a dispatch waits for the next; one removed or destroyed during it is skipped. Main thread only.
///
/// A handler is a member function of the receiver or a lambda. It may leave out the event's arguments.
template <class... Arguments>
class Event : public EventBase {
 public:
  /// Listens until removed, or until `receiver` dies; so a lambda may capture the receiver's `this`.
  template <std::derived_from<Object> Receiver, class Handler>
  void AddListener(Receiver* receiver, Handler handler) {
    add({*receiver, detail::MemberKey::Of(handler), detail::Listener::Origin::RunTime,
         [handler]([[maybe_unused]] Object* target, const void* arguments) mutable {
           if constexpr (std::is_member_function_pointer_v<Handler>) {
             call(arguments, handler, *static_cast<Receiver*>(target));
           } else {
             call(arguments, handler);
           }
         }});
  }

  /// For builders: the listener survives `RemoveAllListeners`, and a clone's calls the clone's receiver.
  /// `constants` go before the event's arguments. A lambda takes the receiver as its first parameter, and
  /// captures other objects as `Ref`s, never by pointer.
  template <std::derived_from<Object> Receiver, class Handler, class... Constants>
  void Bind(Receiver& receiver, Handler handler, Constants... constants) {
    add({receiver, detail::MemberKey::Of(handler), detail::Listener::Origin::Builder,
         [handler, constants...](Object* target, const void* arguments) {
           call(arguments, handler, *static_cast<Receiver*>(target), constants...);
         }});
  }

  /// Listens for as long as the result is kept.
  template <class Handler>
  Subscription Subscribe(Handler handler) {
    return Subscription(add({.call = [handler = std::move(handler)](Object*, const void* arguments) mutable {
      call(arguments, handler);
    }}));
  }

  /// An exception from a listener ends the dispatch and reaches the caller.
  void Invoke(Arguments... arguments) const {
    const Pack pack{arguments...};
    dispatch(&pack);
  }

 private:
  using Pack = std::tuple<Arguments&...>;

  template <class Handler, class... Leading>
  static void call(const void* pack, Handler& handler, Leading&... leading) {
    if constexpr (std::is_invocable_v<Handler&, Leading&..., Arguments&...>) {
      std::apply([&](auto&... arguments) { std::invoke(handler, leading..., arguments...); },
                 *static_cast<const Pack*>(pack));
    } else {
      std::invoke(handler, leading...);
    }
  }
};

}  // namespace runtime
