#pragma once

#include "shell/broadcast/broadcast_content.h"

namespace boardgames::src::broadcast::motd {

/// Downloads the broadcast's two bundles, of assets and of texts, when it starts. A third bundle holds their
/// versions: its entry "assetbundlemanifest" is a JSON object from each bundle's name to its hash. Failures
/// are silent, and leave the flags set and the bundles missing.
class BroadcastContentProvider : public BroadcastContent {
 public:
  using Hash = std::optional<std::string>;

  /// Unloads everything and starts again. It ends before the two bundles have arrived.
  Routine Init();
  /// From the next `Init` on, the texts that ship with the app are not used.
  void IgnorePrecache() { fallbackToPrecache = false; }

  bool InitializedAssets() const override { return state->initializedAssets; }
  bool InitializedLoc() const override;
  Bundle BroadcastedAssets() const override { return state->assets; }
  /// The assets, when there is no bundle of texts.
  Bundle BroadcastedLoc() const override { return state->needLocFromAssets ? state->assets : state->loc; }
  /// The hash under which the assets were downloaded.
  const Hash& AssetsVersion() const { return state->assetsVersion; }

 protected:
  virtual Routine downloadBroadcastContent();

 private:
  enum class Content { Assets, Texts };

  struct State {
    Bundle assets;
    Bundle loc;
    Hash assetsVersion;
    bool initializedAssets = false;
    bool initializedLoc = false;
    bool needLocFromAssets = false;
    std::vector<RoutineHandle> downloads;
  };

  void Start() override { StartRoutine(Init()); }
  void OnDestroy() override { unload(); }

  void unload();
  Routine downloadBundle(Content content, std::string url, Hash hash);
  void attachBundle(Content content, const Hash& hash, Bundle bundle);

  Transient<State> state;
  bool fallbackToPrecache = true;
};

/// Marks a panel of the broadcast.
class MOTDPanel : public Component {};

}  // namespace boardgames::src::broadcast::motd

namespace boardgames::src::broadcast {

/// Opens a panel of the broadcast, and is marked as new until the player has opened the latest.
class BundledMOTDButton : public Component {
 public:
  void OpenMOTD();

  std::string prefabName = "MOTDPromotionPanel";
  /// May be missing.
  Ref<SceneObject> newPip;

 private:
  void Start() override { StartRoutine(markIfNew()); }
  Routine markIfNew();

  std::optional<std::string> updatedMOTDVersion;
};

}  // namespace boardgames::src::broadcast
