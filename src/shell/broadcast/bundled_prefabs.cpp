/*
 * Puts broadcast templates on screen, in a dialog or directly below a component. The dialog is
 * given a name by `Configure`, then each `Show` makes a fresh copy, which `Hide` or `GoBack`
 * destroys. The loader instead waits for the assets by itself, makes one copy, and records the
 * outcome in its status.
 */
#include "shell/broadcast/bundled_prefabs.h"

#include "foundation/logging/debug.h"
#include "runtime/animation/animator.h"
#include "shell/broadcast/broadcast_content.h"

namespace boardgames::src::broadcast {

namespace {

void ReportMissing(const std::string& name) { Logging::Debug::LogError("Failed to load prefab " + name); }

}  // namespace

bool BundledPrefabRenderer::Configure(const std::string& prefabName) {
  if (!prefabContainer) {
    prefabContainer = transform();
  }
  if (prefabName != cachedPrefabName) {
    if (auto& broadcast = Finder::FindOrThrow<BroadcastContent>(); broadcast.BroadcastedAssets()) {
      // The name is remembered only once the assets are there. A call that comes too early is thus
      // tried again the next time, even with the same name.
      cachedPrefabName = prefabName;
      prefab = broadcast.LoadTemplate(prefabName);
    }
  }
  if (!prefab) {
    ReportMissing(prefabName);
  }
  return static_cast<bool>(prefab);
}

Routine BundledPrefabRenderer::Show() {
  // The new copy is in place, and its animator borrowed if need be, before the base class starts
  // to show the dialog.
  replaceInstance();
  co_yield DialogRenderer::Show();
}

void BundledPrefabRenderer::Hide() {
  Destroy(instance);
  DialogRenderer::Hide();
}

void BundledPrefabRenderer::GoBack() {
  Destroy(instance);
  DialogRenderer::GoBack();
}

void BundledPrefabRenderer::replaceInstance() {
  Destroy(instance);
  // A borrowed animator belongs to the copy just destroyed, so it is let go and looked up anew in
  // the next one. An animator of the dialog's own is kept.
  if (std::exchange(animatorIsBorrowed, false)) {
    animator = nullptr;
  }
  if (!prefab) return;

  instance = Instantiate(*prefab, prefabContainer->sceneObject());
  if (!animator) {
    animator = instance->GetComponent<runtime::Animator>();
    animatorIsBorrowed = true;
  }
}

Routine ShowBundledMOTD::execute() {
  auto& news = Finder::FindOrThrow<BundledMOTDRenderer>();
  news.Configure(prefabName);
  qiv::src::menus::DialogRenderer::Top()->Goto(news);
  co_return;
}

Routine BundledPrefabLoader::loadAndShow() {
  if (!prefabContainer) {
    prefabContainer = transform();
  }
  co_yield CommandUtil::Execute(load());
  if (prefab) {
    instance = Instantiate(*prefab, prefabContainer->sceneObject());
  }
}

Routine BundledPrefabLoader::load() {
  if (loadingStatus == LoadingBundleStatus::Uninitalized) {
    loadingStatus = LoadingBundleStatus::Loading;
    const Ref<BroadcastContent> broadcast = Finder::FindOrThrow<BroadcastContent>();
    // There is no time limit: as long as no assets arrive, the status stays at `Loading`.
    while (!broadcast->BroadcastedAssets()) {
      co_yield NextFrame{};
    }
    prefab = broadcast->LoadTemplate(bundlePrefabName);
  }
  loadingStatus = prefab ? LoadingBundleStatus::Loaded : LoadingBundleStatus::FailedToLoad;
  if (!prefab) {
    ReportMissing(bundlePrefabName);
  }
}

}  // namespace boardgames::src::broadcast
