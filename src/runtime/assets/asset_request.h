#pragma once

#include <memory>
#include <string>
#include <utility>

#include "runtime/core/event.h"
#include "runtime/core/log.h"
#include "runtime/core/main_thread.h"
#include "runtime/core/waitable.h"

namespace runtime {

struct TextAsset {
  /// The file's name without folder or extension.
  std::string name;
  std::string text;
};

/// A load that takes place at the start of the next frame. A routine may yield it.
template <class Value>
class AssetRequest : public Waitable {
 public:
  /// What `load` throws is logged, and the result stays empty.
  template <class Load>
  static std::shared_ptr<AssetRequest> Start(Load load) {
    auto request = std::make_shared<AssetRequest>();
    MainThread::Post([request, load = std::move(load)] {
      RunLogged([&] { request->result = load(); });
      request->isDone = true;
      request->completed.Invoke();
    });
    return request;
  }

  bool IsDone() const override { return isDone; }
  const Value& Result() const { return result; }

  Event<> completed;

 private:
  Value result{};
  bool isDone = false;
};

/// `LoadAsync([=] { return bundle->LoadText(name); })` turns any load into one that can be waited for.
template <class Load>
auto LoadAsync(Load load) {
  return AssetRequest<decltype(load())>::Start(std::move(load));
}

}  // namespace runtime
