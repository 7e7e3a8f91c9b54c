#pragma once

#include "data/composition/data_composition.h"
#include "online/catalog/catalog_gamebox_data.h"

namespace ldg::ui::shelf {

enum class Shelf { MyGames = 0, MyApps = 1, Shop = 2 };
BOOST_DESCRIBE_ENUM(Shelf, MyGames, MyApps, Shop)

}  // namespace ldg::ui::shelf

namespace ldg::catalog {

/// A title with the resource paths of its art, for the views of one box, row or tile.
class CatalogGameboxDataComponent : public VersionedDataComponent {
 public:
  CatalogGameboxDataComponent(CatalogGameboxData entry, std::string icon, ui::shelf::Shelf shelf,
                              std::string logoArt = {}, std::string keyArt = {},
                              std::string backgroundArt = {}, std::string lobbyArt = {});

  const std::string& Id() const { return catalogGameboxData.Id; }
  const std::string& Name() const { return catalogGameboxData.Name; }
  const std::string& Description() const { return catalogGameboxData.Description; }
  GameStatus Status() const { return catalogGameboxData.Status; }
  const std::string& Alias() const { return catalogGameboxData.Alias; }
  const std::string& StoreURL() const { return catalogGameboxData.StoreURL; }
  bool Internal() const { return catalogGameboxData.IsInternal(); }
  bool IsOwnedAndInstalled() const { return catalogGameboxData.IsOwnedAndInstalled(); }

  const std::string& Icon() const { return icon; }
  ui::shelf::Shelf Shelf() const { return shelf; }
  const std::string& LogoArt() const { return logoArt; }
  const std::string& KeyArt() const { return keyArt; }
  const std::string& BackgroundArt() const { return backgroundArt; }
  const std::string& LobbyArt() const { return lobbyArt; }

  /// Only "USD" gets a currency sign.
  std::optional<std::string> GetRetailPrice(const std::string& currency) const;
  std::optional<std::string> GetCurrentPrice(const std::string& currency) const;

  /// Has the views redraw. The flag is not kept.
  void SetState(bool /*selected*/) { markDirty(); }

  /// A new composition that holds a copy.
  std::shared_ptr<DataComposition> ToComposition() const;
  std::string ToString() const override;

 private:
  std::optional<std::string> price(const std::string& currency,
                                   std::optional<std::string> Pricing::* kind) const;

  CatalogGameboxData catalogGameboxData;
  std::string icon;
  ui::shelf::Shelf shelf;
  std::string logoArt;
  std::string keyArt;
  std::string backgroundArt;
  std::string lobbyArt;
};

}  // namespace ldg::catalog
