#include "online/catalog/gamebox_data_component.h"

#include <boost/describe/enum_to_string.hpp>

#include "runtime/core/format.h"

namespace ldg::catalog {

CatalogGameboxDataComponent::CatalogGameboxDataComponent(CatalogGameboxData entry, std::string icon,
                                                         ui::shelf::Shelf shelf, std::string logoArt,
                                                         std::string keyArt, std::string backgroundArt,
                                                         std::string lobbyArt)
    : catalogGameboxData(std::move(entry)),
      icon(std::move(icon)),
      shelf(shelf),
      logoArt(std::move(logoArt)),
      keyArt(std::move(keyArt)),
      backgroundArt(std::move(backgroundArt)),
      lobbyArt(std::move(lobbyArt)) {}

std::optional<std::string> CatalogGameboxDataComponent::GetRetailPrice(const std::string& currency) const {
  return price(currency, &Pricing::Retail);
}

std::optional<std::string> CatalogGameboxDataComponent::GetCurrentPrice(const std::string& currency) const {
  return price(currency, &Pricing::Current);
}

std::optional<std::string> CatalogGameboxDataComponent::price(
    const std::string& currency, std::optional<std::string> Pricing::* kind) const {
  const auto& pricings = catalogGameboxData.Pricings;
  if (!pricings || !pricings->contains(currency)) return std::nullopt;
  const std::optional<std::string>& amount = pricings->at(currency).*kind;
  return amount && currency == "USD" ? "$" + *amount : amount;
}

std::shared_ptr<DataComposition> CatalogGameboxDataComponent::ToComposition() const {
  return DataComposition::Create(std::make_shared<CatalogGameboxDataComponent>(*this));
}

std::string CatalogGameboxDataComponent::ToString() const {
  using boost::describe::enum_to_string;
  return runtime::Format(
      "[ CatalogGameboxDataComponent\n  ID: {0}\n  Name: {1}\n  Description: {2}\n  Status: {3}\n  Shelf: "
      "{4}\n]",
      Id(), Name(), Description(), enum_to_string(Status(), ""), enum_to_string(shelf, ""));
}

}  // namespace ldg::catalog
