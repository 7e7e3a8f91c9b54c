#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "data/versioned/default_equality.h"
#include "foundation/versioned_model.h"
#include "runtime/core/exceptions.h"

namespace hfi::core::Model {

/// One value with a counter of its own. The counter starts at 0, so views draw it after its first change.
template <class T>
class VersionedValue : public virtual Tessel::utils::IVersionedModel {
 public:
  std::uint64_t Version() const override { return version; }

  const T& Value() const { return value; }
  void SetValue(T newValue) {
    if (Tessel::utils::DefaultEquality::Equals(value, newValue)) return;
    value = std::move(newValue);
    ++version;
  }

 private:
  std::uint64_t version = 0;
  T value{};
};

}  // namespace hfi::core::Model

/// A field of a model that calls its owner after each real change:
///
///     VersionedProperty<float> Volume{[this] { markDirty(); }};
///
/// It cannot be copied, because the copy would report to the wrong owner.
template <class T>
class VersionedProperty final {
 public:
  explicit VersionedProperty(std::function<void()> onDirty, T initialValue = {})
      : onDirty(std::move(onDirty)), value(std::move(initialValue)) {
    if (!this->onDirty) throw runtime::ArgumentNullException("");
  }
  VersionedProperty(const VersionedProperty&) = delete;
  VersionedProperty& operator=(const VersionedProperty&) = delete;

  const T& Value() const { return value; }
  operator const T&() const { return value; }

  void SetValue(T newValue) {
    if (Tessel::utils::DefaultEquality::Equals(value, newValue)) return;
    value = std::move(newValue);
    onDirty();
  }

 private:
  std::function<void()> onDirty;
  T value;
};
