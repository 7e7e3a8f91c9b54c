/*
 * Fetches a manifest of hashes, then uses them to take the broadcast's bundles from the cache or
 * the network. `Init` resets the shared state, may load the shipped texts, waits for the manifest
 * and starts a routine for each bundle that has an address. These end in `attachBundle`, which
 * sets the flags that readers poll. The button at the end waits for the assets flag and compares
 * their hash with the last one the player opened.
 */
#include "online/broadcast/broadcast_content_provider.h"

#include "content/web/web_request_command.h"
#include "runtime/assets/content_bundle.h"
#include "runtime/device/application.h"
#include "serialization/json/json.h"
#include "shell/broadcast/bundled_prefabs.h"
#include "storage/settings/prefs.h"

namespace boardgames::src::broadcast::motd {
namespace {

namespace BundleCache = runtime::BundleCache;
using hfi::core::networking::commands::HfiWebRequestCommand;
using runtime::ContentBundle;

/// Bundles are alike on all platforms, so all read this folder.
constexpr const char* kPlatformFolder = "Android";

using Manifest = OrderedMap<std::string, std::string>;

std::string ForPlatform(const std::string& url) {
  // An address that cannot be formatted is used as it stands.
  return runtime::TryFormat(url, kPlatformFolder).value_or(url);
}

Manifest ReadManifest(const HfiWebRequestCommand& download) {
  if (download.Status().Failed()) return {};
  const auto bundle = ContentBundle::FromBytes(*download.Response().Data).bundle;
  const std::string text = bundle ? bundle->LoadText("assetbundlemanifest").value_or("") : "";
  // A missing bundle, a missing entry and unreadable JSON all come out as an empty manifest, which
  // gives no hashes and so no downloads.
  return Tessel::json::JSON::Deserialize<Manifest>(text).value_or(Manifest());
}

BroadcastContentProvider::Hash HashOf(const Manifest& manifest, const std::string& url) {
  // The manifest's key is the file name without its folder and last extension:
  // "Android/panels.bundle" is looked up as "panels".
  const std::string name = std::filesystem::path(url).stem();
  return manifest.contains(name) ? std::optional(manifest.at(name)) : std::nullopt;
}

}  // namespace

bool BroadcastContentProvider::InitializedLoc() const {
  // When the texts are to come from the assets, they are ready as soon as the assets are settled.
  return state->initializedLoc || (state->needLocFromAssets && state->initializedAssets);
}

Routine BroadcastContentProvider::Init() {
  unload();
  if (fallbackToPrecache) {
    const auto shipped = runtime::Application::AssetsPath() / "Bundles" / kPlatformFolder / "localization";
    state->loc = ContentBundle::FromFile(shipped).bundle;
  }
  co_yield downloadBroadcastContent();
}

void BroadcastContentProvider::unload() {
  // The state is emptied first, so readers no longer get the old bundles. The old downloads are
  // then stopped before the unloading, or a late one could attach its bundle to the new state.
  const State old = std::exchange(*state, {});
  std::ranges::for_each(old.downloads, &RoutineHandle::Stop);
  for (const Bundle& bundle : {old.assets, old.loc}) {
    if (bundle) {
      bundle->Unload();
    }
  }
}

Routine BroadcastContentProvider::downloadBroadcastContent() {
  const std::string versionUrl = ForPlatform(Prefs().BroadcastingVersionURL.Get());
  const std::string assetUrl = ForPlatform(Prefs().BroadcastingAssetURL.Get());
  const std::string locUrl = ForPlatform(Prefs().BroadcastingLocalizationURL.Get());
  // Without a manifest address there is nothing to wait for. Both flags are set so that waiting
  // readers go on, with the shipped texts if those were loaded.
  if (versionUrl.empty()) {
    state->initializedAssets = true;
    state->initializedLoc = true;
    co_return;
  }
  // A bundle without an address counts as settled from the start, since no routine will run to set
  // its flag.
  state->initializedAssets = assetUrl.empty();
  state->needLocFromAssets = locUrl.empty();

  const auto request = Make<HfiWebRequestCommand>(versionUrl);
  co_yield request;
  const Manifest manifest = ReadManifest(*request);
  const auto download = [&](Content content, const std::string& url) {
    if (url.empty()) return;
    state->downloads.push_back(StartRoutine(downloadBundle(content, url, HashOf(manifest, url))));
  };
  download(Content::Assets, assetUrl);
  download(Content::Texts, locUrl);
}

// Takes the address and the hash by value, because the routine outlives the frame of
// `downloadBroadcastContent` that holds them.
Routine BroadcastContentProvider::downloadBundle(Content content, std::string url, Hash hash) {
  Bundle bundle = hash ? BundleCache::Load(url, *hash).bundle : nullptr;
  // Without a hash there is no cache key, so nothing is requested and an empty bundle is passed
  // on, which still settles the flags.
  if (hash && !bundle) {
    const auto request = Make<HfiWebRequestCommand>(url);
    co_yield request;
    if (request->Status().Succeeded()) {
      bundle = BundleCache::Store(url, *hash, *request->Response().Data).bundle;
    }
  }
  attachBundle(content, hash, bundle);
}

void BroadcastContentProvider::attachBundle(Content content, const Hash& hash, Bundle bundle) {
  if (content == Content::Assets) {
    if (bundle) {
      state->assets = std::move(bundle);
      // Set together with the bundle, so a failed download leaves no version and the button does
      // not mark it as new.
      state->assetsVersion = hash;
    }
    state->initializedAssets = true;
    return;
  }
  if (bundle) {
    state->loc = std::move(bundle);
  }
  // Looks at the stored bundle and not at the new one: after a failed download the shipped texts
  // still serve, and if there are none either, the assets take over.
  state->initializedLoc = state->loc != nullptr;
  state->needLocFromAssets = state->loc == nullptr;
}

}  // namespace boardgames::src::broadcast::motd

namespace boardgames::src::broadcast {

Routine BundledMOTDButton::markIfNew() {
  const auto provider = Finder::TryFind<motd::BroadcastContentProvider>();
  if (!newPip || !provider) co_return;
  while (!provider->InitializedAssets()) {
    co_yield NextFrame();
  }
  const std::string version = provider->AssetsVersion().value_or("");
  // With "a1" stored and "b2" downloaded the mark appears; with no version, or "a1" again, it is
  // hidden.
  const bool isNew = !version.empty() && version != Prefs().CachedMOTDVersion.Get();
  newPip->SetActive(isNew);
  if (isNew) {
    updatedMOTDVersion = version;
  }
}

void BundledMOTDButton::OpenMOTD() {
  if (newPip) {
    newPip->SetActive(false);
  }
  // Taking the version out means it is stored once, by the first opening after the mark appeared.
  // Later openings find none and leave the preference alone.
  if (const auto version = std::exchange(updatedMOTDVersion, std::nullopt)) {
    Prefs().CachedMOTDVersion.Set(*version);
  }
  CommandUtil::Execute(Make<ShowBundledMOTD>(prefabName));
}

}  // namespace boardgames::src::broadcast
