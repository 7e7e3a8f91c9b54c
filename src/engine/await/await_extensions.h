#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "engine/await/awaiter_command.h"
#include "runtime/assets/asset_request.h"

/// Lets a task coroutine wait for what a routine can: `co_await GetAwaiter(WaitForSeconds(1))`.
///
/// Any thread may ask. The work runs on the command executor, whose absence throws, and the coroutine goes on
/// in a later step, on the main thread.
namespace hfi::core::await::EnumeratorAwaitExtensions {

namespace detail {
/// Waits for `instruction` on the executor, then calls `complete`.
void StartWaiting(Yield instruction, std::function<void()> complete);
void StartCommand(Routine command);
}  // namespace detail

SimpleEngineSafeAwaiterBase GetAwaiterReturnVoid(Yield instruction);

template <std::derived_from<runtime::Waitable> Operation>
SimpleEngineSafeAwaiter<std::shared_ptr<Operation>> GetAwaiterReturnSelf(
    std::shared_ptr<Operation> operation) {
  const SimpleEngineSafeAwaiter<std::shared_ptr<Operation>> awaiter;
  detail::StartWaiting(operation, [awaiter, operation] { awaiter.Complete(operation); });
  return awaiter;
}

inline SimpleEngineSafeAwaiterBase GetAwaiter(WaitForSeconds wait) { return GetAwaiterReturnVoid(wait); }
inline SimpleEngineSafeAwaiterBase GetAwaiter(WaitForSecondsRealtime wait) {
  return GetAwaiterReturnVoid(wait);
}
inline SimpleEngineSafeAwaiterBase GetAwaiter(WaitForEndOfFrame wait) { return GetAwaiterReturnVoid(wait); }
inline SimpleEngineSafeAwaiterBase GetAwaiter(WaitForFixedUpdate wait) { return GetAwaiterReturnVoid(wait); }

/// A scene load or a web request; the result is the operation itself.
template <std::derived_from<runtime::Waitable> Operation>
auto GetAwaiter(std::shared_ptr<Operation> operation) {
  return GetAwaiterReturnSelf(std::move(operation));
}

/// A load of a resource, of a bundle or from a bundle; the result is what was loaded.
template <class Asset>
SimpleEngineSafeAwaiter<Asset> GetAwaiter(std::shared_ptr<runtime::AssetRequest<Asset>> request) {
  const SimpleEngineSafeAwaiter<Asset> awaiter;
  detail::StartWaiting(request, [awaiter, request] { awaiter.Complete(request->Result()); });
  return awaiter;
}

/// A routine, `WaitUntil` and `WaitWhile` among them, or a command; the result is the last value it yielded.
template <class T = std::any>
SimpleEngineSafeAwaiter<T> GetAwaiter(Routine routine) {
  const SimpleEngineSafeAwaiter<T> awaiter;
  detail::StartCommand(Make<AwaiterCommand<T>>(std::move(routine), awaiter));
  return awaiter;
}

}  // namespace hfi::core::await::EnumeratorAwaitExtensions
