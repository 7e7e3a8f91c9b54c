#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/vocabulary.h"

namespace hfi::core::endorsement {

/// Something that the app is about to do, and that others may hold back. It serves for one endorsement.
class Request {
 public:
  virtual ~Request() = default;

  bool Denied() const { return denied; }
  void Deny() { denied = true; }

 private:
  bool denied = false;
};

template <class T>
class IRequestHandler {
 public:
  virtual ~IRequestHandler() = default;

  /// May take its time, for instance to ask the player, and may deny the request.
  virtual Routine Handle(std::shared_ptr<T> request) = 0;
};

template <class T>
class IEndorser {
 public:
  virtual ~IEndorser() = default;

  /// Wait for the handle, then read `Denied()`.
  virtual RoutineHandle Endorse(std::shared_ptr<T> request) = 0;
};

/// Asks its handlers one after another, until one denies. It holds them weakly.
template <class T>
class SubscribableEndorser : public Component, public IEndorser<T> {
 public:
  using Handler = Ref<IRequestHandler<T>>;

  void Subscribe(const Handler& handler) {
    std::erase_if(handlers, [](const Handler& each) { return !each; });
    if (std::ranges::find(handlers, handler) == handlers.end()) {
      handlers.push_back(handler);
    }
  }

  void Unsubscribe(const Handler& handler) { std::erase(handlers, handler); }

  RoutineHandle Endorse(std::shared_ptr<T> request) override {
    if (!request) throw ArgumentException("There is no request to endorse.");
    return StartRoutine(ask(handlers, std::move(request)));
  }

 private:
  static Routine ask(std::vector<Handler> snapshot, std::shared_ptr<T> request) {
    for (const Handler& handler : snapshot) {
      if (!handler) continue;
      co_yield StepThrough(handler->Handle(request));
      if (request->Denied()) break;
    }
  }

  std::vector<Handler> handlers;
};

}  // namespace hfi::core::endorsement
