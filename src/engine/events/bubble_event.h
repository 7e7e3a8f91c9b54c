#pragma once

#include "foundation/hfi_event.h"

namespace hfi::core::events {

/// An event that climbs from a transform to each of its ancestors; `Source` is the one that it has reached.
/// Listen to it on a transform, not on the transform's scene object.
class BubbleEvent : public Tessel::json::events::HFIEvent {
 public:
  /// May be called again and again. Throws ArgumentException for anything but a transform or nothing.
  void SetSource(runtime::Ref<runtime::Object> value) override;

  bool IsBubbling() const { return bubbling; }
  /// The other handlers of the present transform still run.
  void StopBubbling() { bubbling = false; }

 protected:
  BubbleEvent() = default;

 private:
  bool bubbling = true;
};

}  // namespace hfi::core::events
