#pragma once

#include "data/subscriptions/data_provider.h"
#include "data/versioned/versioned_map.h"

namespace hfi::core::data::providers {

/// A provider of one map, which is filled once and then changed by the subclass only.
template <class K, class V>
class MapProvider : public DataProvider {
 public:
  /// Throws before `Initialize`.
  ReadOnlyVersionedMap<K, V> All() const {
    if (!Initialized()) throwMisused(NOT_INITIALIZED);
    return writableAll;
  }

  virtual void Initialize(const OrderedMap<K, V>& items) {
    if (Initialized()) throwMisused(ALREADY_INITIALIZED);
    writableAll.Set(items);
    SetInitialized(true);
  }

  std::uint64_t Version() const override { return DataProvider::Version() + writableAll.Version(); }

 protected:
  VersionedMap<K, V> writableAll;
};

}  // namespace hfi::core::data::providers
