/*
 * Calls a handler only while its receiver lives, and decides when two handlers count as the same.
 */
#include "engine/events/weak_delegate.h"

#include "runtime/core/format.h"

namespace hfi::core::events {

void WeakDelegate::Invoke(HFIEvent& event) const {
  if (!IsAlive()) return;
  call(receiver.Get(), event);
}

bool WeakDelegate::Equals(const WeakDelegate& other) const {
  // Lambdas have neither a function pointer nor a member key to compare. The event class is not
  // compared here; removal checks it separately.
  const bool isLambda = !function && member == runtime::detail::MemberKey();
  return !isLambda && signature == other.signature && function == other.function && member == other.member &&
         receiver == other.receiver;
}

std::string WeakDelegate::ToString() const {
  const std::string noTarget = "no target";
  return runtime::Format("[WeakDelegate Target={0}, method={1},isAlive={2}]",
                         receiver ? runtime::TypeOf(*receiver).FullName() : noTarget, signature->FullName(),
                         function ? noTarget : runtime::ToText(IsAlive()));
}

}  // namespace hfi::core::events
