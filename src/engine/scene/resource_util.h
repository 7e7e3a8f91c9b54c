#pragma once

#include <memory>

#include "runtime/assets/content_bundle.h"
#include "runtime/assets/resources.h"

namespace hfi::core::util::ResourceUtil {

/// Lets go of a loaded asset, which is then freed unless something else still uses it.
template <class Asset>
void UnloadAsset(std::shared_ptr<Asset>& asset) {
  asset.reset();
  runtime::Resources::UnloadUnused();
}

/// Bundles, scene objects and components are not single assets, and are left as they are.
inline void UnloadAsset(std::shared_ptr<runtime::ContentBundle>&) {}
inline void UnloadAsset(const runtime::Ref<runtime::Object>&) {}

}  // namespace hfi::core::util::ResourceUtil
