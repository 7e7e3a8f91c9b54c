#include "runtime/core/ref.h"

#include <fmt/format.h>

#include "runtime/core/exceptions.h"
#include "runtime/core/type_info.h"

namespace runtime::detail {

void ThrowMissingReference(const std::type_info& pointerType, ObjectId id) {
  std::string name = TypeInfo::Of(pointerType).ShortName();
  std::erase(name, '*');
  throw MissingReferenceException(id ? fmt::format("The {} has been destroyed but is still in use.", name)
                                     : fmt::format("A reference to a {} was never set.", name));
}

void ThrowNotAnObject(const std::type_info& type) {
  throw ArgumentException(TypeInfo::Of(type).ShortName() + " must derive from Object to be held by a Ref.");
}

}  // namespace runtime::detail
