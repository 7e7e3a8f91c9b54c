#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/assets/asset_request.h"
#include "runtime/assets/sprite.h"

/// Keeps loaded assets in memory for as long as they are counted. A null asset is ignored.
namespace hfi::core::bundlemanager::AssetRefCounter {

using Counts = std::map<std::shared_ptr<const void>, int>;

void AddReference(const std::shared_ptr<const void>& asset);
/// Unloads the asset when that was its last reference. Throws InvalidOperationException when it has none.
void RemoveReference(const std::shared_ptr<const void>& asset, const std::string& name);

inline void RemoveReference(const runtime::SpritePtr& sprite) {
  RemoveReference(sprite, sprite ? sprite->Name() : "");
}
inline void RemoveReference(const std::shared_ptr<runtime::TextAsset>& text) {
  RemoveReference(text, text ? text->name : "");
}

inline void AddTextureReference(const runtime::TexturePtr& texture) { AddReference(texture); }
inline void RemoveTextureReference(const runtime::TexturePtr& texture) {
  RemoveReference(texture, "texture");
}

const Counts& RefCount();
inline bool ContainsKey(const std::shared_ptr<const void>& asset) { return RefCount().contains(asset); }

}  // namespace hfi::core::bundlemanager::AssetRefCounter
