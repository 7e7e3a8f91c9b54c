/*
 * Runs the two registration steps once, guarded by a flag in runtime statics.
 */
#include "serialization/json/reflection_type_initializer.h"

#include "runtime/core/statics.h"

namespace hfi::core::data {
namespace {

struct Progress {
  bool initialized = false;
};

}  // namespace

void ReflectionTypeInitializer::Initialize() {
  bool& initialized = runtime::Static<Progress>().initialized;
  if (initialized) return;
  registerServiceTypes();
  registerMatchTypes();
  // Set last, so if a step throws, the next call registers again.
  initialized = true;
}

}  // namespace hfi::core::data
