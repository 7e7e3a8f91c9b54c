#include "shell/screens/back_key.h"

#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/dropdown.h"

namespace shell {
namespace {

struct LastHandled {
  std::int64_t frame = -1;
};

}  // namespace

// An open list takes the key for itself, wherever it lies.
bool BackKey::WasHandled() {
  return Static<LastHandled>().frame == Time::FrameCount() || runtime::Dropdown::IsAnyExpanded();
}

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
