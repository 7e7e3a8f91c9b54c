#pragma once

#include <memory>

#include "runtime/core/clock.h"

namespace runtime {

/// The life of the app: while it exists there are scenes, routines and statics, and when it ends they are
/// all gone. One at a time, made on the thread that is to be the main one.
class Runtime {
 public:
  explicit Runtime(std::shared_ptr<const Clock> clock);
  Runtime(const Runtime&) = delete;
  ~Runtime();

  /// One frame, at the time that the clock shows. Nothing escapes it: failures are logged.
  void RunFrame();

 private:
  void runFixedSteps();

  double fixedTime = 0;
};

}  // namespace runtime
