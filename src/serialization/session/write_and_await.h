#pragma once

#include <functional>

#include "serialization/session/session_provider.h"

namespace hfi::core::session {

enum class SessionResponseResult { NONE, Success, Failure, Error };

/// Null accepts every answer.
template <class T>
using ResponseFilter = std::function<bool(const T&)>;

/// Sends one message and waits, without a time-out, until it is answered or the session ends. Its listeners
/// go whichever way it ends.
class WriteToSessionAndAwaitResponseBase : public Command {
 public:
  SessionResponseResult ResponseResult() const { return result; }

 protected:
  WriteToSessionAndAwaitResponseBase(Ref<SessionProvider> sessionProvider,
                                     std::shared_ptr<WireObject> message, bool dispatchOffline)
      : sessionProvider(sessionProvider),
        messageToWrite(std::move(message)),
        dispatchOffline(dispatchOffline) {}

  /// `filter` and `response` must be members of this command.
  template <class T>
  void accept(const ResponseFilter<T>& filter, std::shared_ptr<T>& response, SessionResponseResult outcome) {
    sessionProvider->AddListener<T>(this, [this, &filter, &response, outcome](T& answer) {
      if (filter && !filter(answer)) return;
      response = std::static_pointer_cast<T>(answer.shared_from_this());
      result = outcome;
    });
  }

  ErrorInfo error;

 private:
  virtual void listenForAnswers() = 0;

  Routine execute() final;
  void onDisconnected(const SessionProvider::Disconnected& event);

  Ref<SessionProvider> sessionProvider;
  std::shared_ptr<WireObject> messageToWrite;
  bool dispatchOffline;
  SessionResponseResult result = SessionResponseResult::NONE;
};

/// The form with two kinds of answer. It has no status as a command: read ResponseResult.
template <class TSuccess, class TFailure = void>
class WriteToSessionAndAwaitResponse : public WriteToSessionAndAwaitResponseBase {
 public:
  WriteToSessionAndAwaitResponse(Ref<SessionProvider> sessionProvider, std::shared_ptr<WireObject> message,
                                 ResponseFilter<TSuccess> successFilter = {},
                                 ResponseFilter<TFailure> failureFilter = {}, bool dispatchOffline = false)
      : WriteToSessionAndAwaitResponseBase(sessionProvider, std::move(message), dispatchOffline),
        successFilter(std::move(successFilter)),
        failureFilter(std::move(failureFilter)) {}

  const std::shared_ptr<TSuccess>& SuccessResponse() const { return successResponse; }
  const std::shared_ptr<TFailure>& FailureResponse() const { return failureResponse; }
  const ErrorInfo& GetErrorInfo() const { return error; }

 private:
  void listenForAnswers() override {
    accept(successFilter, successResponse, SessionResponseResult::Success);
    accept(failureFilter, failureResponse, SessionResponseResult::Failure);
  }

  ResponseFilter<TSuccess> successFilter;
  ResponseFilter<TFailure> failureFilter;
  std::shared_ptr<TSuccess> successResponse;
  std::shared_ptr<TFailure> failureResponse;
};

/// The form with one kind of answer. It fails with code -1 when the session ends first.
template <class T>
class WriteToSessionAndAwaitResponse<T, void> : public WriteToSessionAndAwaitResponseBase, public IFailable {
 public:
  WriteToSessionAndAwaitResponse(Ref<SessionProvider> sessionProvider, std::shared_ptr<WireObject> message,
                                 ResponseFilter<T> responseFilter = {}, bool dispatchOffline = false)
      : WriteToSessionAndAwaitResponseBase(sessionProvider, std::move(message), dispatchOffline),
        responseFilter(std::move(responseFilter)) {}

  const std::shared_ptr<T>& Response() const { return response; }
  ErrorInfo Status() const override { return error; }

 private:
  void listenForAnswers() override { accept(responseFilter, response, SessionResponseResult::Success); }

  ResponseFilter<T> responseFilter;
  std::shared_ptr<T> response;
};

}  // namespace hfi::core::session
