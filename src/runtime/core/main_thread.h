#pragma once

#include <functional>

/// The way from any thread to the one on which scene code runs.
namespace runtime::MainThread {

bool IsCurrent();

/// Runs `work` at the start of the next frame, in the order of posting.
void Post(std::function<void()> work);
/// Runs `work` at once on the main thread, and posts it from any other.
void Run(std::function<void()> work);

/// For the runtime.
void Claim();
void RunPosted();

}  // namespace runtime::MainThread
