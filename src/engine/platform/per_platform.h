#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "engine/screen/platform_util.h"
#include "runtime/core/exceptions.h"

namespace hfi::core::platformdependent {

/// A value for each of some device classes: `{{QivPlatformUtil::TABLET, wide}, {QivPlatformUtil::PHONE,
/// narrow}}`.
template <class T>
class PerPlatform {
 public:
  PerPlatform() = default;
  PerPlatform(std::initializer_list<std::pair<Platform, T>> pairs) {
    for (const auto& [platform, value] : pairs) {
      Add(platform, value);
    }
  }

  /// A platform keeps its first value. A second is set aside under `UNINITIALIZED`, and an ArgumentException
  /// is thrown when that is taken too.
  void Add(Platform platform, T value) {
    const Platform key = values.contains(platform) ? PlatformUtil::UNINITIALIZED : platform;
    if (!values.emplace(key, std::move(value)).second) {
      throw runtime::ArgumentException("Platform " + std::to_string(platform) + " already has a value.");
    }
  }

  /// Null when that platform has none.
  const T* Find(Platform platform) const {
    const auto found = values.find(platform);
    return found == values.end() ? nullptr : &found->second;
  }

  /// The current platform's value, or else the default platform's, or else null.
  const T* FindApplicable() const {
    const T* own = Find(PlatformUtil::CurrentPlatform());
    return own ? own : Find(PlatformUtil::DefaultPlatform());
  }

 private:
  std::map<Platform, T> values;
};

}  // namespace hfi::core::platformdependent
