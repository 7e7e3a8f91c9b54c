#pragma once

#include <cstdint>

#include "runtime/core/object.h"

namespace Tessel::utils {

/// Anything that is watched by polling. Watchers keep the last number that they saw and compare for
/// inequality only: any number of changes between two reads may count as one.
class IVersionedModel {
 public:
  virtual ~IVersionedModel() = default;
  virtual std::uint64_t Version() const = 0;
};

/// A model whose counter starts at 1 and moves on the first read after a change. Main thread only.
class VersionedModel : public runtime::Object, public virtual IVersionedModel {
 public:
  std::uint64_t Version() const override {
    if (dirty) {
      dirty = false;
      ++version;
    }
    return version;
  }

 protected:
  VersionedModel() = default;
  VersionedModel(const VersionedModel&) = default;
  /// Taking on another model's content is a change; taking on its counter could hide that from watchers.
  VersionedModel& operator=(const VersionedModel&) {
    markDirty();
    return *this;
  }

  /// Const, so that an overriding `Version` can report a change that it has just noticed.
  void markDirty() const { dirty = true; }

 private:
  mutable std::uint64_t version = 1;
  mutable bool dirty = false;
};

}  // namespace Tessel::utils
