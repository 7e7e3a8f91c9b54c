#include "runtime/core/frame.h"

#include <array>

#include "runtime/core/statics.h"

namespace runtime {
namespace {

struct FrameEvents {
  std::array<Event<>, static_cast<std::size_t>(FramePhase::Shutdown) + 1> byPhase;
};

std::uint64_t pictureRevision = 1;

}  // namespace

Event<>& FrameEvent(FramePhase phase) {
  return Static<FrameEvents>().byPhase[static_cast<std::size_t>(phase)];
}

void InvalidatePicture() { ++pictureRevision; }

std::uint64_t PictureRevision() { return pictureRevision; }

}  // namespace runtime
