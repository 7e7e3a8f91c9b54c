#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "engine/screen/screen_resolution.h"
#include "foundation/util/enum_util.h"

namespace hfi::core::settings::playerPrefs {

/// How a T lies in the player preferences. `Store` and `DeleteKey` commit the store, and say whether that
/// worked. A bool is the int 1 or 0. A resolution under K is the ints K.x and K.y; screen settings are a
/// resolution under K.resolution and a bool under K.windowed, and are absent unless all three are there.
template <class T>
struct PrefStorage {
  static std::optional<T> TryGet(const std::string& key);
  static bool Store(const std::string& key, const T& value);
  static bool DeleteKey(const std::string& key);
};

/// An enumeration is its number. A stored number that names no member reads as absent.
template <class T>
  requires std::is_enum_v<T>
struct PrefStorage<T> {
  static std::optional<T> TryGet(const std::string& key) {
    const auto number = PrefStorage<int>::TryGet(key);
    return number ? Utils::EnumUtil::TryFromInt<T>(*number) : std::nullopt;
  }
  static bool Store(const std::string& key, T value) {
    return PrefStorage<int>::Store(key, static_cast<int>(value));
  }
  static bool DeleteKey(const std::string& key) { return PrefStorage<int>::DeleteKey(key); }
};

}  // namespace hfi::core::settings::playerPrefs
