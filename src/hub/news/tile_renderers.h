#pragma once

#include "content/prefabs/prefab_loader.h"
#include "content/prefabs/prefab_providers.h"
#include "data/subscriptions/subscriber.h"
#include "hub/news/tile_data.h"
#include "runtime/ui/label.h"

// Each of these shows one part of the tile that the provider above it publishes.

namespace boardgames::src::broadcast {
class BroadcastContent;
}

namespace hfi::core::quillBytes {

namespace messages {

/// Shows the title, which may be a text key.
class QuillBytesNameRenderer : public Subscriber<core::data::composition::BasicName> {
 public:
  /// Unless set, the one on its object.
  Ref<runtime::RichLabel> text;

 private:
  void onEnable() override { updateText(); }
  void modelChanged() override { updateText(); }
  void updateText();
};

/// Shows the text without its paragraph tags. Its object is off while the label is empty, so a label that is
/// to wait for a model must start with something in it.
class QuillBytesDescriptionRenderer : public Subscriber<core::data::composition::BasicDescription> {
 public:
  /// Unless set, the one on its object.
  Ref<runtime::RichLabel> text;

 private:
  void onEnable() override { updateText(); }
  void modelChanged() override { updateText(); }
  void updateText();
};

}  // namespace messages

/// Says whether the tile has a link.
class QuillByteSubpageLinkController : public Subscriber<UrlData> {
 public:
  Event<bool> hasURLLink;

 private:
  void modelChanged() override { hasURLLink.Invoke(!Model()->Url.empty()); }
};

/// Says whether an alert is still new. Other tiles give it no model.
class QuillByteNewTileBehaviour : public VersionedSubscriber<QuillByteTileHashData> {
 public:
  void Event_QuillByteTileSeen();

  Event<bool> isNewTile;

 private:
  void dirtyUpdate() override { isNewTile.Invoke(!Model()->Seen()); }
};

/// Puts the banner that an alert names under its object: a broadcast one if there is one, else one of the
/// app's own, else nothing.
class QuillBytesPrefabLoader : public Subscriber<QuillBytesPrefabData> {
 public:
  std::string resourcePath = "QuillBytes_Alerts";

 private:
  using Broadcast = Ref<boardgames::src::broadcast::BroadcastContent>;

  void modelChanged() override;
  Routine waitForBroadcastProvider(Broadcast broadcast);
  void loadPrefab(const Broadcast& broadcast);
  Ref<SceneObject> findTemplate(const Broadcast& broadcast) const;

  Ref<SceneObject> instance;
};

/// Chooses a tile's template by its layout and type, from the `PrefabByFlavorLoader` on its object.
class QuillBytesTileProvider : public core::data::composition::subscription::PrefabProvider {
 public:
  Ref<SubscriptionProvider> GetPrefabForData(const DataComposition& data) override;

 private:
  void Awake() override { prefabLoader = GetComponent<prefabLookup::PrefabByFlavorLoader>(); }

  Ref<prefabLookup::PrefabByFlavorLoader> prefabLoader;
};

}  // namespace hfi::core::quillBytes

namespace lib::quillbytes {

/// On a tile's link button, which it switches off for a tile without a link.
class QuillBytesURLRenderer : public Subscriber<hfi::core::quillBytes::UrlData> {
 public:
  void Event_OnClick();

 private:
  void Awake() override { checkForURL(); }
  void modelChanged() override { checkForURL(); }
  void checkForURL();
};

}  // namespace lib::quillbytes
