/*
 * Picks out of a routine's last yield the value that its awaiter is to receive.
 */
#include "engine/await/awaiter_command.h"

namespace hfi::core::await {

std::any detail::ValueOf(const Yield& yielded) {
  if (const auto* value = yielded.GetIf<runtime::YieldedValue>()) return value->value;
  return yielded.IsNextFrame() ? std::any() : std::any(yielded);
}

}  // namespace hfi::core::await
