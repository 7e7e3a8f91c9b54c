#pragma once

#include <string>

namespace runtime {

/// A library that is opened while the program runs rather than as it starts: for one that is seldom needed
/// or that brings many others along, whose loading would otherwise hold up every start. It stays loaded
/// until the process ends, so functions taken from it never dangle.
class SharedLibrary {
 public:
  /// Throws NotSupportedException, with the loader's reason, when it cannot be opened.
  explicit SharedLibrary(const std::string& name);

  /// Points `function` at the library's `symbol`. Throws NotSupportedException when it has none.
  template <class Function>
  void Bind(Function*& function, const char* symbol) const {
    function = reinterpret_cast<Function*>(find(symbol));
  }

 private:
  void* find(const char* symbol) const;

  std::string name;
  void* handle;
};

}  // namespace runtime
