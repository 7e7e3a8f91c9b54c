/*
 * Keeps the registered resolvers in one shared list with no two of equal priority at registration,
 * and answers a lookup with the first in descending priority that claims the name.
 */
#include "content/loading/asset_resolver.h"

#include <algorithm>

namespace hfi::core::loading {
namespace {

struct Registry {
  std::vector<std::shared_ptr<IResolveAssets>> assetResolvers;
};

}  // namespace

const AssetResolverComparer AssetResolverComparer::Instance;

int AssetResolverComparer::Compare(const IResolveAssets& x, const IResolveAssets& y) const {
  // Yields -1, 0 or 1 without the overflow a plain subtraction risks: priorities 10 and 5 give 0 -
  // 1 = -1, so x goes first.
  return (y.Priority() > x.Priority()) - (y.Priority() < x.Priority());
}

void AssetResolver::Register(std::shared_ptr<IResolveAssets> resolver) {
  auto& resolvers = Static<Registry>().assetResolvers;
  if (std::ranges::count(resolvers, resolver->Priority(), &IResolveAssets::Priority) > 0) {
    throw InvalidOperationException("Cannot override a resolver please specify a different priority!");
  }
  resolvers.push_back(std::move(resolver));
}

std::shared_ptr<IResolveAssets> AssetResolver::getResolver(const std::string& asset) {
  auto& resolvers = Static<Registry>().assetResolvers;
  // Register only appends, so the order is established here before the search.
  std::ranges::stable_sort(resolvers, AssetResolverComparer::Instance);
  const auto found =
      std::ranges::find_if(resolvers, [&](const auto& resolver) { return resolver->CanResolve(asset); });
  return found == resolvers.end() ? nullptr : *found;
}

}  // namespace hfi::core::loading
