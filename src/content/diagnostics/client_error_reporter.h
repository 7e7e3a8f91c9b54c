#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/unhandled_exceptions.h"
#include "runtime/vocabulary.h"

namespace hfi::core::diagnostics {

/// Gets error reports, on the main thread.
class IClientErrorHandler {
 public:
  virtual ~IClientErrorHandler() = default;
  virtual void HandleError(const std::string& errorMessage, const std::string& stackTrace,
                           const std::string& additionalInfo) = 0;
};

/// Collects the errors that any thread logs and the exceptions that none catches, and hands them to its
/// handlers with a note of what the app was doing. An error that keeps recurring is reported once.
class ClientErrorReporter : public Component {
 public:
  /// How long an error must stay away to be reported again. It is checked as often, so twice this may pass.
  static constexpr std::uint32_t REPEAT_THRESHOLD_MILLISECONDS = 5000;
  static constexpr double REPEAT_THRESHOLD_SECONDS = 5;

  /// Handlers are held weakly, once each, and called in the order of registration.
  void RegisterErrorHandler(Ref<IClientErrorHandler> handler);
  void RemoveErrorHandler(Ref<IClientErrorHandler> handler);

  /// One report, and when it was last seen, in milliseconds of the tick counter.
  struct ExceptionInfo {
    std::string LogString;
    std::string StackTrace;
    std::uint32_t LastOccurence = 0;
  };

 private:
  class Inbox;

  struct Listening {
    std::shared_ptr<Inbox> inbox;
    Log::ListenerToken log;
    runtime::UnhandledExceptions::ListenerToken unhandledExceptions;
  };

  void Start() override;
  void Update() override;
  void OnDestroy() override { *listening = {}; }

  static std::string generateContextInfoForErrorReport();

  std::vector<Ref<IClientErrorHandler>> errorHandlers;
  Transient<Listening> listening;
  double nextRepeatPurge = 0;
};

}  // namespace hfi::core::diagnostics
