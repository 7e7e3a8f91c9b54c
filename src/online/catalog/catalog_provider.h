#pragma once

#include "foundation/vocabulary.h"
#include "online/catalog/catalog_gamebox_data.h"
#include "serialization/session/async_data.h"

namespace ldg::catalog {

/// One request to the catalog service, under the blocking spinner. A failure is logged.
class FetchCatalog : public Command {
 public:
  /// None when the request failed or its reply was no catalog.
  const std::optional<Titles>& Result() const { return titles; }
  const std::string& Body() const { return body; }

 private:
  Routine execute() override;

  std::optional<Titles> titles;
  std::string body;
};

/// Fetches the catalog once in its life. When the service gives none, it makes do with the last good reply
/// and the built-in list, so it always ends up `Initialized`.
class CatalogProvider : public Component, public hfi::core::data::IAsyncData<const Titles&> {
 public:
  const Titles& Data() const override { return data; }
  bool Initialized() const override { return initialized; }
  void Request() override;

  Titles OwnedGames() const;
  Titles UnownedGames() const;
  Titles Apps() const;

  /// Works out the statuses again; it fetches nothing.
  Routine Refresh();
  bool IsRefreshing() const { return refreshing; }

  /// The built-in list. Its entries keep the status that they are given here.
  Titles cachedProducts;

 private:
  Routine requestCatalog();
  void fallBack();

  Titles data;
  bool requestingData = false;
  bool refreshing = false;
  bool initialized = false;
};

}  // namespace ldg::catalog
