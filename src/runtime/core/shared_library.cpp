#include "runtime/core/shared_library.h"

#include <dlfcn.h>

#include "runtime/core/exceptions.h"

namespace runtime {
namespace {

std::string LoaderError() {
  const char* reason = dlerror();
  return reason != nullptr ? reason : "no reason given";
}

}  // namespace

// Bound at once, so that the work of binding is done here, not in later calls on some other thread.
SharedLibrary::SharedLibrary(const std::string& name) : name(name), handle(dlopen(name.c_str(), RTLD_NOW)) {
  if (handle == nullptr) {
    throw NotSupportedException("The library " + name + " could not be loaded: " + LoaderError());
  }
}

void* SharedLibrary::find(const char* symbol) const {
  // So that the reason given is this lookup's.
  dlerror();
  void* address = dlsym(handle, symbol);
  if (address == nullptr) {
    throw NotSupportedException("The library " + name + " has no " + symbol + ": " + LoaderError());
  }
  return address;
}

}  // namespace runtime
