#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/loading/loaded_asset.h"
#include "runtime/assets/asset_request.h"

namespace hfi::core::loading {

/// Finds some kind of asset by name.
class IResolveAssets {
 public:
  using Operation = std::shared_ptr<runtime::AssetRequest<LoadedAsset>>;
  using GroupOperation = std::shared_ptr<runtime::AssetRequest<std::vector<LoadedAsset>>>;

  virtual ~IResolveAssets() = default;

  /// The higher is asked first.
  virtual int Priority() const = 0;
  virtual bool CanResolve(const std::string& asset) const = 0;

  /// `context` is the component that asks.
  virtual LoadedAsset Resolve(const std::string& asset, AssetType type, Ref<Component> context) = 0;
  virtual LoadedAsset ResolveAndInstantiate(const std::string& asset, AssetType type, Ref<Transform> parent,
                                            bool worldSpace, bool zero) = 0;
  virtual std::vector<LoadedAsset> ResolveAll(const std::string& group, AssetType type) = 0;
  virtual Operation ResolveAsync(const std::string& asset, AssetType type) = 0;
  virtual GroupOperation ResolveAllAsync(const std::string& group, AssetType type) = 0;
};

/// Orders resolvers by priority, the highest first.
class AssetResolverComparer {
 public:
  static const AssetResolverComparer Instance;

  /// Below 0 when `x` goes first, that is when its priority is the higher.
  int Compare(const IResolveAssets& x, const IResolveAssets& y) const;
  bool operator()(const std::shared_ptr<IResolveAssets>& x, const std::shared_ptr<IResolveAssets>& y) const {
    return Compare(*x, *y) < 0;
  }
};

/// Hands each request to the resolver of the highest priority that knows the name. When none does, the result
/// is empty.
class AssetResolver {
 public:
  /// Throws an InvalidOperationException when the priority is taken.
  static void Register(std::shared_ptr<IResolveAssets> resolver);

  template <class T>
  static AssetHandle<T> Resolve(const std::string& asset, Ref<Component> context = nullptr) {
    const auto resolver = getResolver(asset);
    return resolver ? resolver->Resolve(asset, AssetType::Of<T>(), context).template As<T>() : nullptr;
  }

  template <SceneAsset T>
  static Ref<T> ResolveAndInstantiate(const std::string& asset, Ref<Transform> parent, bool worldSpace,
                                      bool zero) {
    const auto resolver = getResolver(asset);
    if (!resolver) return nullptr;
    return resolver->ResolveAndInstantiate(asset, AssetType::Of<T>(), parent, worldSpace, zero)
        .template As<T>();
  }

  template <class T>
  static IResolveAssets::Operation ResolveAsync(const std::string& asset) {
    const auto resolver = getResolver(asset);
    return resolver ? resolver->ResolveAsync(asset, AssetType::Of<T>()) : nullptr;
  }

 private:
  static std::shared_ptr<IResolveAssets> getResolver(const std::string& asset);
};

}  // namespace hfi::core::loading
