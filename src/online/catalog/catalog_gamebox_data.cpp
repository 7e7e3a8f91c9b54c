#include "online/catalog/catalog_gamebox_data.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

#include "foundation/text/l.h"
#include "foundation/util/string_util.h"
#include "runtime/json/json.h"

namespace ldg::catalog {

void Pricing::Describe(runtime::MemberList& members) {
  members.Add("current", Current).Add("retail", Retail);
}

std::string CatalogGameboxData::ToString() const {
  return runtime::Format(
      "[Id={0}, Name={1}, Description={2}, Alias={3}, Image={4}, Pricings={5}, StoreURL={6}, Status={7}", Id,
      Name, Description, Alias, ImageURL, Pricings ? std::to_string(Pricings->size()) : "", StoreURL,
      boost::describe::enum_to_string(Status, ""));
}

void CatalogGameboxData::Describe(runtime::MemberList& members) {
  members.Add("id", Id)
      .Add("name", Name)
      .Add("description", Description)
      .Add("alias", Alias)
      .Add("image", ImageURL)
      .Add("price", Pricings)
      .Add("store_url", StoreURL)
      .Add("display_priority", DisplayPriority);
}

std::optional<Titles> ParseCatalog(std::string_view json) {
  try {
    return runtime::ReadJson<Titles>(json, runtime::JsonDialect::Wire);
  } catch (const runtime::JsonError&) {
    return std::nullopt;
  }
}

Titles SortedByName(Titles titles) {
  std::ranges::stable_sort(titles, Utils::StringUtil::NonSortArticleComparer(),
                           [](const CatalogGameboxData& title) { return L::LT(title.Name); });
  return titles;
}

}  // namespace ldg::catalog
