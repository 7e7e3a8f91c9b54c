#pragma once

#include <string_view>

#include "runtime/vocabulary.h"

namespace hfi::core::fastFind::FastFindOneCache {

using Matcher = bool (*)(Component&);

/// The first match on the active, tagged objects. It is remembered under `type` for as long as it lives on
/// an active object, and at most until the next scene load.
Component* Find(const TypeInfo& type, Matcher matches);
void Clear();

template <class T>
Ref<T> TryFind() {
  return dynamic_cast<T*>(
      Find(TypeOf<T>(), [](Component& each) { return dynamic_cast<T*>(&each) != nullptr; }));
}

template <class T>
T& Find() {
  const Ref<T> found = TryFind<T>();
  if (!found) throw InvalidOperationException(TypeOf<T>().FullName() + " could not be found.");
  return *found;
}

}  // namespace hfi::core::fastFind::FastFindOneCache

/// Finds the one live service of a type, base class or interface among the active objects tagged `TAG`.
/// Disabled components count. A hit is cached, so there is no need to keep it.
namespace hfi::core::Finder {

inline constexpr std::string_view TAG = "FastFind";

template <class T>
Ref<T> TryFind() {
  return fastFind::FastFindOneCache::TryFind<T>();
}

template <class T>
T& FindOrThrow() {
  const Ref<T> found = TryFind<T>();
  if (!found) throw InvalidOperationException("Could not find " + TypeOf<T>().ShortName());
  return *found;
}

template <class T>
T& Find() {
  return FindOrThrow<T>();
}

inline void ClearCache() { fastFind::FastFindOneCache::Clear(); }

}  // namespace hfi::core::Finder
