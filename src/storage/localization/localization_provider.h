#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "serialization/session/async_data.h"
#include "storage/localization/locale_repository.h"

namespace hfi::core::session {
class SessionProvider;
}

namespace Tessel::utils::localization::service {

/// Sees every non-empty set of releases before it is stored, and may change it.
class ILocalizationProcessor {
 public:
  virtual ~ILocalizationProcessor() = default;
  virtual void Process(LocalizationReleases& releases) = 0;
};

/// Asks the session for the current locale's releases and hands them to the scene's `ILocaleRepository`.
/// It needs both at its start, and the repository's database must be open before a request.
class LocalizationProvider : public Component, public hfi::core::data::IAsyncDataBase {
 public:
  using IHandleErrorInfo = hfi::core::errorInfo::IHandleErrorInfo;

  /// Whether releases have arrived since the last disconnect or `Clear`.
  bool Initialized() const override { return initialized; }
  /// Before the start, the request waits for it.
  void Request() override;
  /// Makes the next request ask for every release in full.
  void Clear();

  void AddProcessor(std::shared_ptr<ILocalizationProcessor> processor);
  /// Gets the outcome of every repository call, successes too. Null drops them.
  void SetErrorHandler(std::shared_ptr<IHandleErrorInfo> handler) { errorHandler = std::move(handler); }

  bool IncludeBuildLoc() const { return includeBuildLoc; }

  /// Whether start-up also reads the texts that ship with the app.
  bool includeBuildLoc = true;
  /// Of the last releases message.
  std::optional<std::string> Version;

 private:
  using AllLocalizationReleases = messages::incoming::AllLocalizationReleases;

  void Start() override;
  void OnDestroy() override;

  void requestIfNeeded();
  void onAllLocalizationReleased(const AllLocalizationReleases& message);
  void store(LocalizationReleases& releases);
  void forgetProgress();
  void report(const ErrorInfo& error) const;

  Ref<ILocaleRepository> repository;
  Ref<hfi::core::session::SessionProvider> session;
  std::vector<std::shared_ptr<ILocalizationProcessor>> processors;
  std::shared_ptr<IHandleErrorInfo> errorHandler;
  bool started = false;
  bool requested = false;
  bool loading = false;
  bool initialized = false;
};

}  // namespace Tessel::utils::localization::service
