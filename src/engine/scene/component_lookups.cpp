/*
 * Builds the failure texts for the lookup templates; logging needs an object that exists, because
 * its name goes into the message.
 */
#include "engine/scene/component_lookups.h"

#include "runtime/core/format.h"

namespace SceneObjectUtil::detail {

void ThrowMissing(std::string_view pattern, const TypeInfo& type) {
  throw runtime::Exception(runtime::Format(pattern, type.FullName()));
}

void LogUnableToGet(const TypeInfo& type, Place object) {
  Log::Error(runtime::Format("Unable to get {0} from {1}", type.FullName(), object->Name()), object.Get());
}

}  // namespace SceneObjectUtil::detail
