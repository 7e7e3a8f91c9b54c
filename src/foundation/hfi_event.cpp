/*
 * Lets an event receive its source once, and makes copies without a source through a stored copy
 * function.
 */
#include "foundation/hfi_event.h"

#include "runtime/core/exceptions.h"
#include "runtime/core/type_info.h"

namespace Tessel::json::events {

void HFIEvent::SetSource(runtime::Ref<runtime::Object> value) {
  if (HasSource()) throw runtime::InvalidOperationException("Source is already set!");
  source = std::move(value);
}

std::shared_ptr<HFIEvent> HFIEvent::cloneWithoutSource() const {
  if (!copier.copy) {
    throw runtime::NotSupportedException("Cannot copy a " + runtime::TypeOf(*this).ShortName() +
                                         " that is known only by a base class.");
  }
  auto clone = copier.copy(*this);
  clone->source = nullptr;
  // Passes the copy function on, so that the clone can itself be cloned.
  clone->copier.copy = copier.copy;
  return clone;
}

}  // namespace Tessel::json::events
