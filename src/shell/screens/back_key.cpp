#include "shell/screens/back_key.h"

#include "runtime/ui/widgets/button.h"

namespace shell {
namespace {

struct LastHandled {
  std::int64_t frame = -1;
};

}  // namespace

bool BackKey::WasHandled() { return Static<LastHandled>().frame == Time::FrameCount(); }

void BackKey::Press() {
  if (!button && onBack.ListenerCount() == 0) return;

  Static<LastHandled>().frame = Time::FrameCount();
  if (button) {
    button->Press();
  } else {
    onBack.Invoke();
  }
}

}  // namespace shell
