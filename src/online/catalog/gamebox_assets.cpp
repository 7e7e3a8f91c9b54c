#include "online/catalog/gamebox_assets.h"

#include <algorithm>

#include "runtime/core/unicode.h"

namespace ldg::catalog {

std::string CatalogGameboxAssets::GetBoxTemplate(std::string_view alias) const {
  return pathOf(alias, &AssetCollection::TemplatePath);
}

std::string CatalogGameboxAssets::GetMenuItemKeyArt(std::string_view alias) const {
  return pathOf(alias, &AssetCollection::keyArtPath);
}

std::string CatalogGameboxAssets::GetMenuItemBackgroundArt(std::string_view alias) const {
  return pathOf(alias, &AssetCollection::backgroundArtPath);
}

std::string CatalogGameboxAssets::GetIcon(std::string_view alias) const {
  return pathOf(alias, &AssetCollection::IconPath);
}

std::string CatalogGameboxAssets::GetCreateGameHeaderArt(std::string_view alias) const {
  return pathOf(alias, &AssetCollection::HeaderArtPath);
}

std::string CatalogGameboxAssets::GetLogoArt(std::string_view alias) const {
  return pathOf(alias, &AssetCollection::LogoArtPath);
}

std::string CatalogGameboxAssets::GetLobbyArt(std::string_view alias) const {
  return pathOf(alias, &AssetCollection::LobbyArtPath);
}

std::string CatalogGameboxAssets::pathOf(std::string_view alias, std::string AssetCollection::* asset) const {
  const auto row =
      std::ranges::find(assetCollections, runtime::unicode::ToLower(alias), &AssetCollection::Alias);
  return baseAssetPath + "/" + (row == assetCollections.end() ? "" : (*row).*asset);
}

GameboxAssetsProvider::BoxAssets GameboxAssetsProvider::GetGameboxAssets(std::string_view alias) const {
  return {assets->GetIcon(alias), assets->GetBoxTemplate(alias)};
}

GameboxAssetsProvider::MenuItemAssets GameboxAssetsProvider::GetGameMenuItemAssets(
    std::string_view alias) const {
  return {assets->GetIcon(alias), assets->GetLogoArt(alias), assets->GetMenuItemKeyArt(alias),
          assets->GetMenuItemBackgroundArt(alias)};
}

}  // namespace ldg::catalog
