#include "online/catalog/catalog_provider.h"

#include <algorithm>

#include "content/web/web_request_command.h"
#include "engine/app/hfi_application.h"
#include "engine/files/hfi_file_io.h"
#include "foundation/util/string_util.h"
#include "runtime/device/files.h"
#include "shell/status/spinner.h"
#include "storage/settings/lodge_prefs.h"

namespace ldg::catalog {

namespace {

namespace HFIApplication = hfi::core::Engine::HFI::HFIApplication;
using hfi::core::networking::commands::HfiWebRequestCommand;
using qiv::src::menus::QivSpinner;

std::string CatalogAddress() {
  const std::string address = LodgePrefs().CatalogURL.Get();
  if (address.empty()) {
    Log::Error("Failed to find CatalogURL, is config missing");
  }
  // The service knows no other platform.
  return address + "?client=ldg&platform=android";
}

namespace File = hfi::core::fileio::HFIFileIO::File;

std::string CachePath() { return HFIApplication::persistentDataPath() + "/catalog.json"; }

/// Empty when there is none, or it cannot be read.
std::string ReadCache() {
  try {
    return File::Exists(CachePath()) ? File::ReadAllBytes(CachePath()) : std::string();
  } catch (const runtime::IOException&) {
    return {};
  }
}

void WriteCache(std::string_view body) {
  try {
    File::WriteAllBytes(CachePath(), body);
  } catch (const runtime::IOException& error) {
    Log::Warning(runtime::Format("The catalog could not be cached: {0}", error.what()));
  }
}

void ApplyStatusRule(Titles& titles) {
  for (CatalogGameboxData& title : titles) {
    if (title.StatusForced) continue;
    title.Status = GameStatus::OwnedAndInstalled;
    if (title.Id == "internal.app.emca") {
      title.Alias = "zephyr";
    }
  }
}

template <class Test>
Titles Select(Titles titles, Test isWanted) {
  std::erase_if(titles, std::not_fn(isWanted));
  return titles;
}

}  // namespace

Routine FetchCatalog::execute() {
  const auto request = Make<HfiWebRequestCommand>(CatalogAddress());
  co_yield WithSpinner(request, QivSpinner::Type::Blocking);

  std::string failure = request->Status().ToString();
  if (request->Completed() && request->Response().Success()) {
    body = request->Response().Data.value_or("");
    titles = ParseCatalog(body);
    failure = "(the reply is no catalog)";
  }
  if (!titles) {
    Log::Error("[LodgeExploreGamesMenu] Received error from Catalog request " + failure);
  }
}

void CatalogProvider::Request() {
  if (initialized || requestingData) return;
  StartRoutine(requestCatalog());
}

Titles CatalogProvider::OwnedGames() const {
  return Select(data, [](const auto& title) { return !title.IsApp() && title.IsOwnedAndInstalled(); });
}

Titles CatalogProvider::UnownedGames() const {
  return Select(data, [](const auto& title) { return !title.IsApp() && title.IsUnowned(); });
}

Titles CatalogProvider::Apps() const { return Select(data, &CatalogGameboxData::IsApp); }

Routine CatalogProvider::Refresh() {
  refreshing = true;
  const ScopeExit finish([this] { refreshing = false; });
  co_yield NextFrame();
  ApplyStatusRule(data);
}

Routine CatalogProvider::requestCatalog() {
  data.clear();
  requestingData = true;
  const ScopeExit finish([this] { requestingData = false; });

  const auto fetch = Make<FetchCatalog>();
  if (HFIApplication::NetworkAvailable()) {
    co_yield fetch;
  }
  if (fetch->Result()) {
    Log::Info("Received Catalog response: " + fetch->Body());
    WriteCache(fetch->Body());
    data = *fetch->Result();
    ApplyStatusRule(data);
  } else {
    fallBack();
  }
  initialized = true;
}

void CatalogProvider::fallBack() {
  if (auto cached = ParseCatalog(ReadCache())) {
    Log::Info("Catalog response not received. Reading cache: " +
              Utils::StringUtil::JoinString(*cached, ", "));
    data = std::move(*cached);
    ApplyStatusRule(data);
  }
  for (const CatalogGameboxData& product : cachedProducts) {
    if (std::ranges::find(data, product.Id, &CatalogGameboxData::Id) == data.end()) {
      data.push_back(product);
    }
  }
}

}  // namespace ldg::catalog
