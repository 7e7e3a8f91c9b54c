#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "data/versioned/collection_support.h"
#include "foundation/versioned_model.h"
#include "runtime/core/object.h"

namespace hfi::core::data::composition {

class DataComponent;
class DataComposition;

/// Something that belongs to a composition.
class IDataComposition {
 public:
  virtual ~IDataComposition() = default;
  virtual std::shared_ptr<DataComposition> Composition() const = 0;
};

/// A bag of data components, from which each renderer picks the facet that it shows:
///
///     provider->SetData(DataComposition::Create(std::make_shared<BasicName>(title), image));
///
/// A lookup answers the first member, in the order of adding, that is a T, derives from it or implements it.
/// The composition owns its members, and must itself be owned by a `shared_ptr`.
class DataComposition final : public runtime::Object, public std::enable_shared_from_this<DataComposition> {
 public:
  using Members = std::vector<std::shared_ptr<DataComponent>>;
  using value_type = Members::value_type;
  using const_iterator = Tessel::utils::detail::CheckedIterator<Members>;

  DataComposition();
  DataComposition(const DataComposition&) = delete;
  DataComposition& operator=(const DataComposition&) = delete;

  /// Like `AddRange`, this logs and skips a null component.
  template <std::derived_from<DataComponent>... Components>
  static std::shared_ptr<DataComposition> Create(std::shared_ptr<Components>... components) {
    auto composition = std::make_shared<DataComposition>();
    (composition->addIfPresent(std::move(components)), ...);
    return composition;
  }
  static std::shared_ptr<DataComposition> Create(const Members& components);

  /// Attaches the component, which throws when it belongs to a composition already.
  template <std::derived_from<DataComponent> T>
  std::shared_ptr<T> Add(std::shared_ptr<T> component);
  template <std::derived_from<DataComponent> T, class... Arguments>
  std::shared_ptr<T> Emplace(Arguments&&... arguments) {
    return Add(std::make_shared<T>(std::forward<Arguments>(arguments)...));
  }
  void AddRange(const Members& added);
  void Reserve(int capacity);

  /// Null when there is none.
  template <class T>
  std::shared_ptr<T> TryGetOne() const {
    for (const auto& component : *components) {
      if (auto match = std::dynamic_pointer_cast<T>(component)) return match;
    }
    return nullptr;
  }

  template <class T>
  std::shared_ptr<T> GetOne() const {
    auto match = TryGetOne<T>();
    if (!match) throwMissing("Could not Get ", typeid(T));
    return match;
  }

  /// Throws when there is none.
  template <class T>
  std::vector<std::shared_ptr<T>> GetMany() const {
    std::vector<std::shared_ptr<T>> matches;
    for (const auto& component : *components) {
      if (auto match = std::dynamic_pointer_cast<T>(component)) {
        matches.push_back(std::move(match));
      }
    }
    if (matches.empty()) throwMissing("Could not find any ", typeid(T));
    return matches;
  }

  template <class T>
  bool Has() const {
    return TryGetOne<T>() != nullptr;
  }

  int Count() const { return static_cast<int>(components->size()); }
  const std::shared_ptr<DataComponent>& operator[](int index) const;
  const_iterator begin() const;
  const_iterator end() const;

  /// A composition of each member's `Clone`.
  std::shared_ptr<DataComposition> Clone() const;
  /// Another identity for the same members: what is added to either shows in both, and belongs to this one.
  std::shared_ptr<DataComposition> ShallowClone();

  std::string ToString() const;

 private:
  template <class T>
  void addIfPresent(std::shared_ptr<T> component);
  void attach(DataComponent& component);
  void append(const std::shared_ptr<DataComponent>& component);
  [[noreturn]] static void throwMissing(const char* prefix, const std::type_info& type);

  std::shared_ptr<Members> components;
  /// Set in a shallow clone only.
  std::shared_ptr<DataComposition> sourceComposition;
};

/// One facet of a model. It joins one composition for life, and reaches its siblings through it for as long
/// as that composition lives. A copy starts detached.
class DataComponent : public runtime::Object, public IDataComposition {
 public:
  DataComponent() = default;
  DataComponent(const DataComponent& other) : Object(other), IDataComposition(other), copy(other.copy) {}
  DataComponent& operator=(const DataComponent&) = delete;

  std::shared_ptr<DataComposition> Composition() const override { return composition.lock(); }
  bool Attached() const { return attached; }
  void Attach(const std::shared_ptr<DataComposition>& owner);

  template <class T>
  std::shared_ptr<T> TryGetOne() const {
    return assertAttached()->TryGetOne<T>();
  }
  template <class T>
  std::shared_ptr<T> GetOne() const {
    return assertAttached()->GetOne<T>();
  }
  template <class T>
  std::vector<std::shared_ptr<T>> GetMany() const {
    return assertAttached()->GetMany<T>();
  }
  template <class T>
  bool Has() const {
    return assertAttached()->Has<T>();
  }
  template <std::derived_from<DataComponent> T>
  std::shared_ptr<T> Add(std::shared_ptr<T> sibling) {
    return assertAttached()->Add(std::move(sibling));
  }
  void AddRange(const DataComposition::Members& siblings) { assertAttached()->AddRange(siblings); }

  /// By default a copy made by the copy constructor. That works for a component which was added to its
  /// composition under its own type; any other has to override this.
  virtual std::shared_ptr<DataComponent> Clone() const;

  /// By default the short class name.
  virtual std::string ToString() const;

 protected:
  /// Called once, right after the component was attached.
  virtual void attaching(DataComposition& /*owner*/) {}

  std::shared_ptr<DataComposition> assertAttached() const;

  template <class T>
  void warnIfSelf() const {
    if (dynamic_cast<const T*>(this)) warnRedundantLookup(typeid(T));
  }

 private:
  friend class DataComposition;

  template <class T>
  void rememberType() {
    if constexpr (std::is_copy_constructible_v<T>) {
      if (typeid(*this) != typeid(T)) return;
      copy = [](const DataComponent& original) -> std::shared_ptr<DataComponent> {
        return std::make_shared<T>(dynamic_cast<const T&>(original));
      };
    }
  }
  void warnRedundantLookup(const std::type_info& requested) const;

  std::weak_ptr<DataComposition> composition;
  bool attached = false;
  std::shared_ptr<DataComponent> (*copy)(const DataComponent&) = nullptr;
};

/// A data component that subscribers can poll. Each `markDirty` moves its counter at once.
class VersionedDataComponent : public DataComponent, public virtual Tessel::utils::IVersionedModel {
 public:
  std::uint64_t Version() const override { return version; }

 protected:
  explicit VersionedDataComponent(std::uint64_t version = 1) : version(version) {}

  void markDirty() { ++version; }

 private:
  std::uint64_t version;
};

template <std::derived_from<DataComponent> T>
std::shared_ptr<T> DataComposition::Add(std::shared_ptr<T> component) {
  if (!component) throwMissing("Attempt to add a null ", typeid(T));
  component->DataComponent::template rememberType<T>();
  attach(*component);
  components->push_back(component);
  return component;
}

template <class T>
void DataComposition::addIfPresent(std::shared_ptr<T> component) {
  if (component) component->DataComponent::template rememberType<T>();
  append(component);
}

}  // namespace hfi::core::data::composition

using hfi::core::data::composition::DataComponent, hfi::core::data::composition::DataComposition,
    hfi::core::data::composition::VersionedDataComponent;
