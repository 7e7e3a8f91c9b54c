#pragma once

#include <vector>

#include "runtime/core/statics.h"

namespace runtime {

/// The components of one kind that are active and enabled, oldest first. They join in `OnEnable` and leave
/// in `OnDisable`, so whoever walks the list must not switch objects on or off meanwhile.
template <class T>
class EnabledList {
 public:
  static const std::vector<T*>& All() { return Static<EnabledList>().members; }
  static void Add(T* component) { Static<EnabledList>().members.push_back(component); }
  static void Remove(T* component) { std::erase(Static<EnabledList>().members, component); }

 private:
  std::vector<T*> members;
};

}  // namespace runtime
