#pragma once

#include <functional>
#include <optional>

#include "foundation/versioned_model.h"
#include "runtime/core/exceptions.h"

namespace hfi::core::settings {

/// A working value over a stored one. The store is read on first use, which does not count as a change,
/// and never written: the owner writes it and then calls `Commit`.
template <class T>
class SettingCache : public Tessel::utils::VersionedModel {
 public:
  using Load = std::function<std::optional<T>()>;

  SettingCache(Load loadFromStorage, T defaultValue)
      : loadFromStorage(std::move(loadFromStorage)), defaultValue(std::move(defaultValue)) {}

  bool TempExists() const { return assertCache().working.has_value(); }
  bool StoredExists() const { return assertCache().stored.has_value(); }
  bool HasUnsavedChange() const { return assertCache().working != assertCache().stored; }

  T Value() const { return assertCache().working.value_or(defaultValue); }
  T StoredValue() const {
    if (!StoredExists()) throw runtime::InvalidOperationException("The setting has no stored value.");
    return *assertCache().stored;
  }

  void SetValue(const T& value) { assign(assertCache().working, value); }
  void Delete() { assign(assertCache().working, std::nullopt); }
  void Revert() { assign(assertCache().working, assertCache().stored); }
  void Commit() { assign(assertCache().stored, assertCache().working); }

  /// Forgets both levels, so that the next use reads the store again.
  void Clear() {
    if (!cached) return;
    cached.reset();
    markDirty();
  }

 private:
  struct Levels {
    std::optional<T> working;
    std::optional<T> stored;
  };

  /// Both levels, read from the store unless they already were.
  Levels& assertCache() const {
    if (!cached) {
      const std::optional<T> loaded = loadFromStorage();
      cached = Levels{loaded, loaded};
    }
    return *cached;
  }

  void assign(std::optional<T>& level, const std::optional<T>& value) {
    if (level == value) return;
    level = value;
    markDirty();
  }

  Load loadFromStorage;
  T defaultValue;
  mutable std::optional<Levels> cached;
};

}  // namespace hfi::core::settings
