#include "runtime/core/statics.h"

#include <vector>

namespace runtime {
namespace {

std::vector<std::function<void()>>& resets() {
  // Never destroyed: nothing may run a static's destructor while the process is already half gone.
  static auto& all = *new std::vector<std::function<void()>>();
  return all;
}

std::function<void()> takeNewestReset() {
  const std::scoped_lock lock(detail::StaticsMutex());
  if (resets().empty()) return nullptr;
  auto reset = std::move(resets().back());
  resets().pop_back();
  return reset;
}

}  // namespace

std::recursive_mutex& detail::StaticsMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

void detail::OnResetStatics(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void ResetStatics() {
  // Unlocked, because a destructor may join a thread that is still asking for a static.
  while (auto reset = takeNewestReset()) {
    reset();
  }
}

}  // namespace runtime
