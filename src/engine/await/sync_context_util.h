#pragma once

#include <functional>
#include <utility>

#include "runtime/core/main_thread.h"

namespace hfi::core::await::SyncContextUtil {

/// Makes the calling thread the main one. The runtime does so when it starts.
inline void Install() { runtime::MainThread::Claim(); }

/// Runs `action` at once on the main thread; from any other it is posted, and runs in the next frame.
inline void RunOnEngineScheduler(std::function<void()> action) {
  runtime::MainThread::Run(std::move(action));
}

}  // namespace hfi::core::await::SyncContextUtil
