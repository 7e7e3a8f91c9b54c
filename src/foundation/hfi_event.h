#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "runtime/core/ref.h"
#include "runtime/json/wire_object.h"

namespace Tessel::json::events {

/// The base of all events and messages. Listeners get it by reference; one that keeps a message, which is
/// always shared, takes `shared_from_this()`.
class HFIEvent : public runtime::WireObject, public std::enable_shared_from_this<HFIEvent> {
 public:
  /// Who raised the event.
  const runtime::Ref<runtime::Object>& Source() const { return source; }
  /// True even when the source has died since.
  bool HasSource() const { return static_cast<bool>(source.Id()); }
  /// Throws InvalidOperationException when there is a source already.
  virtual void SetSource(runtime::Ref<runtime::Object> value);

  /// A shallow copy without a source, for another producer to raise. It has the original's own class,
  /// provided that this is E or that the original has passed through `RememberClass`.
  template <std::derived_from<HFIEvent> E>
  static std::shared_ptr<E> CloneWithNewSource(const E& event) {
    RememberClass(event);
    return std::static_pointer_cast<E>(static_cast<const HFIEvent&>(event).cloneWithoutSource());
  }

  /// Lets an event whose class is exactly E be cloned later through any of its bases. Dispatching does this,
  /// which spares every event class a copying function of its own.
  template <std::derived_from<HFIEvent> E>
  static void RememberClass(const E& event) {
    if constexpr (std::is_copy_constructible_v<E>) {
      if (typeid(event) != typeid(E)) return;
      static_cast<const HFIEvent&>(event).copier.copy =
          [](const HFIEvent& original) -> std::shared_ptr<HFIEvent> {
        return std::make_shared<E>(static_cast<const E&>(original));
      };
    }
  }

 protected:
  HFIEvent() = default;

  void replaceSource(runtime::Ref<runtime::Object> value) { source = std::move(value); }

 private:
  /// Not carried over by copying, because the copy may be of another class.
  struct Copier {
    using Function = std::shared_ptr<HFIEvent> (*)(const HFIEvent&);

    Copier() = default;
    Copier(const Copier&) {}
    Copier& operator=(const Copier&) { return *this; }

    Function copy = nullptr;
  };

  std::shared_ptr<HFIEvent> cloneWithoutSource() const;

  runtime::Ref<runtime::Object> source;
  mutable Copier copier;
};

}  // namespace Tessel::json::events
