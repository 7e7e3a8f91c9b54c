#pragma once

namespace hfi::core::data {

/// Makes this module's messages and type-hinted records readable by name. A higher module registers its own
/// with runtime::RegisterWireTypes.
class ReflectionTypeInitializer {
 public:
  /// Call at start-up, before any socket opens. Later calls do nothing.
  static void Initialize();

 private:
  static void registerServiceTypes();
  static void registerMatchTypes();
};

}  // namespace hfi::core::data
