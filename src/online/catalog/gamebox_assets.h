#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/vocabulary.h"
#include "serialization/session/async_data.h"

namespace ldg::catalog {

/// The resource paths of each title's box and art, by alias in any case. An unknown alias gives a path that
/// names nothing.
struct CatalogGameboxAssets {
  /// Paths are relative to `baseAssetPath`.
  struct AssetCollection {
    /// In lower case.
    std::string Alias{};
    std::string TemplatePath{};
    std::string IconPath{};
    std::string keyArtPath{};
    std::string backgroundArtPath{};
    std::string HeaderArtPath{};
    std::string LogoArtPath{};
    std::string LobbyArtPath{};
  };

  std::string GetBoxTemplate(std::string_view alias) const;
  std::string GetMenuItemKeyArt(std::string_view alias) const;
  std::string GetMenuItemBackgroundArt(std::string_view alias) const;
  std::string GetIcon(std::string_view alias) const;
  std::string GetCreateGameHeaderArt(std::string_view alias) const;
  std::string GetLogoArt(std::string_view alias) const;
  std::string GetLobbyArt(std::string_view alias) const;

  std::string baseAssetPath;
  std::vector<AssetCollection> assetCollections;

 private:
  std::string pathOf(std::string_view alias, std::string AssetCollection::* asset) const;
};

using GameboxAssetsPtr = std::shared_ptr<const CatalogGameboxAssets>;

/// Hands out the table of box assets. The lookups work without a `Request`.
class GameboxAssetsProvider : public Component, public hfi::core::data::IAsyncData<GameboxAssetsPtr> {
 public:
  struct BoxAssets {
    std::string icon;
    std::string boxTemplate;
  };
  struct MenuItemAssets {
    std::string icon;
    std::string logoArt;
    std::string keyArt;
    std::string backgroundArt;
  };

  /// Null until requested.
  GameboxAssetsPtr Data() const override { return initialized ? assets : nullptr; }
  bool Initialized() const override { return initialized; }
  void Request() override { initialized = true; }

  BoxAssets GetGameboxAssets(std::string_view alias) const;
  MenuItemAssets GetGameMenuItemAssets(std::string_view alias) const;
  std::string GetGameboxIcon(std::string_view alias) const { return assets->GetIcon(alias); }
  std::string GetGameboxTemplate(std::string_view alias) const { return assets->GetBoxTemplate(alias); }
  std::string GetLobbyArt(std::string_view alias) const { return assets->GetLobbyArt(alias); }

  GameboxAssetsPtr assets = std::make_shared<CatalogGameboxAssets>();

 private:
  bool initialized = false;
};

}  // namespace ldg::catalog
