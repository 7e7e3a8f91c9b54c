#pragma once

#include <utility>

namespace runtime {

/// Run-time state of a component that its clone must not share: a copy starts as a fresh T.
template <class T>
class Transient {
 public:
  Transient() = default;
  Transient(const Transient&) {}
  Transient(Transient&&) = default;
  Transient& operator=(const Transient&) = delete;
  Transient& operator=(Transient&&) = default;

  T& operator*() { return value; }
  const T& operator*() const { return value; }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }

 private:
  T value{};
};

}  // namespace runtime
