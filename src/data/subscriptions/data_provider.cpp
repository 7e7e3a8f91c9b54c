/*
 * Folds all changes made between two reads of the version into a single step, and builds the
 * exceptions for misuse.
 */
#include "data/subscriptions/data_provider.h"

#include <utility>

#include "runtime/core/format.h"

namespace hfi::core::data::providers {

std::uint64_t DataProvider::Version() const {
  // Three marks between two reads move the counter from 1 to 2, not to 4.
  if (std::exchange(dirty, false)) {
    ++version;
  }
  return version;
}

void DataProvider::SetInitialized(bool value) {
  if (std::exchange(initialized, value) != value) {
    markDirty();
  }
}

void DataProvider::throwMisused(std::string_view complaint) const {
  throw InvalidOperationException(runtime::Format(complaint, TypeOf(*this).FullName(), sceneObject().Name()));
}

}  // namespace hfi::core::data::providers
