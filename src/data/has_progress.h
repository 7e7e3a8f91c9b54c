#pragma once

namespace hfi::core::data {

/// Work that can tell how far it has come.
class IHasProgress {
 public:
  virtual ~IHasProgress() = default;
  /// From 0 to 1.
  virtual float GetPercent() const = 0;
};

}  // namespace hfi::core::data
