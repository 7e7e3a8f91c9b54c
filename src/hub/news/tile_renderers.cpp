/*
 * Puts a tile's parts on screen, each renderer reacting when its own record arrives or changes.
 * The text renderers fill a label, the banner loader swaps a template in under its object, and the
 * tile provider picks the template for a whole tile. Most of them can run before there is a model,
 * and then leave what they show as it is.
 */
#include "hub/news/tile_renderers.h"

#include "engine/scene/component_lookups.h"
#include "foundation/logging/debug.h"
#include "foundation/text/l.h"
#include "foundation/util/string_util.h"
#include "foundation/vocabulary.h"
#include "hub/news/tile_analytics.h"
#include "runtime/assets/resources.h"
#include "runtime/device/application.h"
#include "shell/broadcast/broadcast_content.h"

namespace hfi::core::quillBytes {

namespace {

/// The name is the server's.
bool StaysInFolder(const std::string& name) {
  // The name is later joined to the resource folder, and must not lead out of it. Two dots are
  // refused anywhere, so "a..b" fails as well as "../a".
  return name.find("..") == std::string::npos && !name.starts_with('/') && !name.starts_with('\\');
}

}  // namespace

void messages::QuillBytesNameRenderer::updateText() {
  if (!text) {
    text = SceneObjectUtil::GetComponentOrThrow<runtime::RichLabel>(sceneObject());
  }
  if (Model()) {
    text->SetText(L::LT(Model()->Name()));
  }
}

void messages::QuillBytesDescriptionRenderer::updateText() {
  using Utils::StringUtil::Without;
  if (!text) {
    text = SceneObjectUtil::GetComponentOrThrow<runtime::RichLabel>(sceneObject());
  }
  if (Model()) {
    const std::string localized = L::LT(Model()->DescriptionKey());
    // The plain description stands in when the key yields no text.
    const std::string description = localized.empty() ? Model()->Description() : localized;
    text->SetText(Without(Without(description, "<p>"), "</p>"));
  }
  // Runs without a model too, so it judges whatever the label holds at that moment.
  sceneObject().SetActive(!text->Text().empty());
}

void QuillByteNewTileBehaviour::Event_QuillByteTileSeen() {
  if (Model()) {
    Model()->SetSeen(true);
  }
}

void QuillBytesPrefabLoader::modelChanged() {
  if (const Broadcast broadcast = Finder::TryFind<boardgames::src::broadcast::BroadcastContent>()) {
    CommandUtil::Execute(waitForBroadcastProvider(broadcast));
  } else {
    loadPrefab(nullptr);
  }
}

Routine QuillBytesPrefabLoader::waitForBroadcastProvider(Broadcast broadcast) {
  // Looks again each frame, and also stops waiting once the broadcast is gone. The banner's name
  // is read after the wait, so a model that changed meanwhile is the one shown.
  while (broadcast && !broadcast->InitializedAssets()) {
    co_yield NextFrame();
  }
  loadPrefab(broadcast);
}

void QuillBytesPrefabLoader::loadPrefab(const Broadcast& broadcast) {
  // The old banner goes before the new one is looked up, so a name without a template leaves the
  // place empty.
  Destroy(std::exchange(instance, nullptr));
  if (const Ref<SceneObject> banner = findTemplate(broadcast)) {
    instance = Instantiate(*banner, sceneObject());
  }
}

Ref<SceneObject> QuillBytesPrefabLoader::findTemplate(const Broadcast& broadcast) const {
  const std::string name = Model()->ImageName();
  if (name.empty() || !StaysInFolder(name)) return nullptr;
  const Ref<SceneObject> broadcasted = broadcast ? broadcast->LoadTemplate(name).Target() : nullptr;
  return broadcasted ? broadcasted : runtime::Resources::LoadTemplate(resourcePath + "/" + name);
}

Ref<SubscriptionProvider> QuillBytesTileProvider::GetPrefabForData(const DataComposition& data) {
  // A news tile laid out as "Horizontal" asks for the flavors "Horizontal" and "News". A record
  // that the tile lacks adds no flavor.
  prefabLookup::Flavors wanted;
  if (const auto base = data.TryGetOne<QuillByteTileBaseData>()) {
    wanted.push_back(base->Layout);
  }
  if (const auto type = data.TryGetOne<QuillByteTypeData>()) {
    wanted.push_back(type->QuillByteType);
  }
  const auto match = prefabLoader->GetPrefab(prefabLookup::PrefabFlavorContext(wanted));
  return match ? match->GetComponent<SubscriptionProvider>() : nullptr;
}

}  // namespace hfi::core::quillBytes

namespace lib::quillbytes {

void QuillBytesURLRenderer::checkForURL() {
  if (Model()) {
    sceneObject().SetActive(!Model()->Url.empty());
  }
}

void QuillBytesURLRenderer::Event_OnClick() {
  // A click without a link neither opens anything nor is reported.
  if (!Model() || Model()->Url.empty()) {
    Logging::Debug::LogWarning("No Url Provided");
    return;
  }
  runtime::Application::OpenUrl(Model()->Url);
  hfi::core::quillBytes::ReportNewsTile("MOTDTileLinkClicked", *Data(), Model()->Url);
}

}  // namespace lib::quillbytes
