/*
 * Checks the type before replacing the source, so a rejected value leaves the present one
 * untouched.
 */
#include "engine/events/bubble_event.h"

#include "runtime/vocabulary.h"

namespace hfi::core::events {

void BubbleEvent::SetSource(Ref<Object> value) {
  if (value && !value.As<Transform>()) throw ArgumentException("Source of BubbleEvent must be a transform.");
  replaceSource(std::move(value));
}

}  // namespace hfi::core::events
