/*
 * Counts references per asset in one shared map. Its keys are owning pointers, so a counted asset
 * stays alive until the removal that brings its count to zero.
 */
#include "content/bundles/asset_ref_counter.h"

#include "engine/scene/resource_util.h"
#include "runtime/vocabulary.h"

namespace hfi::core::bundlemanager::AssetRefCounter {
namespace {

struct Counted {
  Counts counts;
};

}  // namespace

void AddReference(const std::shared_ptr<const void>& asset) {
  if (asset) {
    // A first reference creates the entry at 0 and raises it to 1.
    ++Static<Counted>().counts[asset];
  }
}

void RemoveReference(const std::shared_ptr<const void>& asset, const std::string& name) {
  if (!asset) return;

  Counts& counts = Static<Counted>().counts;
  const auto found = counts.find(asset);
  if (found == counts.end()) {
    throw InvalidOperationException(
        "Tried to remove a Material reference to a Material that we weren't tracking! " + name);
  }
  if (--found->second == 0) {
    // Extracting removes the entry before the unloading, while its key still holds the asset.
    util::ResourceUtil::UnloadAsset(counts.extract(found).key());
  }
}

const Counts& RefCount() { return Static<Counted>().counts; }

}  // namespace hfi::core::bundlemanager::AssetRefCounter
