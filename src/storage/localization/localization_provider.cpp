#include "storage/localization/localization_provider.h"

#include "foundation/error_codes.h"
#include "serialization/session/session_provider.h"
#include "storage/localization/text_localization.h"

namespace Tessel::utils::localization::service {

using hfi::core::session::SessionProvider;
using runtime::Format;

void LocalizationProvider::Request() {
  requested = true;
  requestIfNeeded();
}

void LocalizationProvider::Clear() {
  if (!started) return;
  repository->Clear();
  forgetProgress();
}

void LocalizationProvider::AddProcessor(std::shared_ptr<ILocalizationProcessor> processor) {
  processors.push_back(std::move(processor));
}

void LocalizationProvider::Start() {
  repository = Finder::FindOrThrow<ILocaleRepository>();
  session = Finder::FindOrThrow<SessionProvider>();
  session->AddListener<AllLocalizationReleases>(this, &LocalizationProvider::onAllLocalizationReleased);
  session->AddListener<SessionProvider::Disconnected>(this, &LocalizationProvider::forgetProgress);
  started = true;
  requestIfNeeded();
}

void LocalizationProvider::OnDestroy() {
  if (session) {
    session->RemoveListeners(this);
  }
}

void LocalizationProvider::requestIfNeeded() {
  if (!requested || !started || initialized || loading) return;

  const auto request = std::make_shared<messages::outgoing::GetAllLocalizationReleases>();
  ErrorInfo error;
  request->locale = ToString(TextLocalization::CurrentLocale());
  request->keyedChecksums = repository->GetChecksums(error);
  report(error);

  loading = true;
  ScopeExit notSent([this] { loading = false; });
  session->Write(request);
  notSent.Dismiss();
}

void LocalizationProvider::onAllLocalizationReleased(const AllLocalizationReleases& message) {
  if (!started) {
    Log::Error("LcoalizationProvider called before Start.");
    return;
  }
  LocalizationReleases releases = message.releases.value_or(LocalizationReleases());
  try {
    store(releases);
  } catch (...) {
    Log::Error(Format("Caught error trying to write LocalizationReleases to LocalizationDB. Releases({0})",
                      releases.size()));
    for (const auto& [name, release] : releases) {
      Log::Error(Format("  release: {0}, releaseObj: {1}", name, TypeOf(release).FullName()));
    }
    Log::Exception(std::current_exception());
  }
  Version = message.version;
  initialized = true;
  loading = false;
}

void LocalizationProvider::store(LocalizationReleases& releases) {
  if (releases.empty()) {
    if (repository->GetChecksums().empty()) {
      report(LocalizationErrorCodes::LOCALE_NOT_SUPPORTED_BY_SERVER);
    }
    return;
  }
  for (const auto& processor : processors) {
    processor->Process(releases);
  }
  report(repository->Write(releases));
}

void LocalizationProvider::forgetProgress() {
  initialized = false;
  loading = false;
}

void LocalizationProvider::report(const ErrorInfo& error) const {
  if (errorHandler) {
    errorHandler->Handle(error);
  }
}

}  // namespace Tessel::utils::localization::service
