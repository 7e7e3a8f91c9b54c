/*
 * Gets tiles from the web service or from a session message and keeps them as compositions. Both
 * ways lead to handle, which empties the lists, resets the flags and builds the new tiles.
 * Listeners are told as soon as the tiles are built, while a routine still fetches their pictures;
 * the provider counts as initialized only when that routine ends. A failed request is repeated
 * only if the network was missing before the first tiles.
 */
#include "hub/news/provider.h"

#include <algorithm>

#include "content/web/web_request_command.h"
#include "engine/app/hfi_application.h"
#include "foundation/logging/debug.h"
#include "hub/news/image_cache.h"
#include "hub/news/tile_builder.h"
#include "platform/vocabulary.h"
#include "runtime/core/unicode.h"
#include "serialization/session/session_provider.h"
#include "shell/startup/game_init.h"
#include "storage/settings/prefs.h"

namespace hfi::core::quillBytes {

namespace {

using messages::QuillBytesFound, messages::QuillByteTile;
using networking::commands::HfiWebRequestCommand, networking::commands::WebRequestOptions;

bool ExitsEarly() {
  const auto startup = Finder::TryFind<GameInit>();
  return startup && startup->exitEarly;
}

/// The service is asked with the token even while nobody is signed in.
void AddToken(runtime::HttpRequest& request) {
  request.headers.Set("hfi_platform_token", PlatformProvider::TokenString());
}

}  // namespace

void QuillBytesProvider::Start() {
  session = Finder::FindOrThrow<session::SessionProvider>();
  cachedImageFolderName = ImageCache::FolderName();
  if (requestOnStart && !ExitsEarly()) {
    Request();
  } else {
    // Also taken when the game exits early, even if requestOnStart is set. Tiles then come only
    // with a session message or an explicit Request.
    session->AddListener<QuillBytesFound>(this, &QuillBytesProvider::handle);
  }
}

void QuillBytesProvider::OnDestroy() {
  if (session) {
    session->RemoveListeners(this);
  }
}

void QuillBytesProvider::Request() {
  const std::string base = Prefs().QuillBytesURL.Get();
  // A new request takes back an earlier giving up. Without a URL nothing is sent, and the tiles
  // from before are kept.
  hasGivenUp = base.empty();
  if (base.empty()) {
    Logging::Debug::LogWarning("QuillBytes URL not specified.");
    return;
  }
  // The service files the hub's tiles under this platform, whatever the device.
  CommandUtil::Execute(fetch(base + "get?client=" + client + "&platform=Android"));
}

// Takes the URL by value because the coroutine outlives the temporary string that Request builds.
Routine QuillBytesProvider::fetch(std::string url) {
  const auto request = Make<HfiWebRequestCommand>(url, WebRequestOptions{.requestInitializer = AddToken});
  co_yield request;

  if (request->Status().Succeeded()) {
    const auto found =
        Tessel::json::JSON::Deserialize<QuillBytesFound>(request->Response().Text().value_or(""));
    // An answer that cannot be read counts as a message without tiles, so the old tiles are
    // cleared. A request that fails leaves them in place.
    handle(found ? *found : QuillBytesFound());
  } else if (!initialized && request->Response().Code == HfiWebRequestCommand::NetworkError) {
    // Only a request that was never sent has this code. A server that is down would be asked every frame.
    co_yield WaitUntil(Engine::HFI::HFIApplication::NetworkAvailable);
    Request();
  } else {
    hasGivenUp = true;
  }
}

void QuillBytesProvider::handle(const QuillBytesFound& message) {
  tiles->clear();
  promptTiles->Clear();
  haveUnseenAlert = false;
  haveUnseenTile = false;
  // A list that is present but empty counts as built; only a missing one means giving up. This is
  // set before the tiles are built because listeners are called from within setupQuillBytes.
  hasBuiltTiles = message.Tiles.has_value();
  hasGivenUp = !hasBuiltTiles;
  if (message.Tiles) {
    setupQuillBytes(*message.Tiles);
  }
}

void QuillBytesProvider::setupQuillBytes(const std::vector<QuillByteTile>& received) {
  for (const QuillByteTile& tile : received) {
    if (const auto missing = FindMissingMember(tile, IsNewsType(KindOf(tile)))) {
      Logging::Debug::LogWarning("Skipping QuillBytes tile \"" + tile.TileID + "\": it has no " + *missing +
                                 ".");
    } else {
      addTile(tile);
    }
  }
  // Layouts depend on the number of prompt tiles, so they are set after the last one is added and
  // before listeners are told. All this runs for an empty list too, which lets the provider become
  // initialized without tiles.
  updateQuillBytesPromptDataLayouts();
  StartRoutine(setImageDataOnDisk());
  OnQuillBytesRecieved.Invoke();
}

void QuillBytesProvider::addTile(const QuillByteTile& tile) {
  const std::string kind = KindOf(tile);
  // Only the first alert is kept, at the front: alert A, news N, alert B gives A, N. The exchange
  // has to stay behind the test of the kind, or other tiles would raise the alert flag.
  if (kind == alertType && !std::exchange(haveUnseenAlert, true)) {
    tiles->insert(tiles->begin(), BuildAlertTile(tile));
  }

  if (IsNewsType(kind)) {
    tiles->push_back(BuildNewsTile(tile));
    if (promptTiles->Count() < promptDataMaxTileCount) {
      promptTiles->Add(tiles->back()->Clone());
    }
  } else if (kind == alertType) {
    return;
  } else {
    if (kind == storeType) {
      Logging::Debug::LogWarning("QuillBytes Store Product Tiles currently not supported");
    } else if (kind == eventType) {
      Logging::Debug::LogWarning("QuillBytes Event Tiles currently not supported");
    }
    // Has no type data, yet it is listed and raises the unseen flag below.
    tiles->push_back(BuildBareTile(tile));
  }
  haveUnseenTile = true;
}

// Only the argument is lowered, so an entry "News" in newsTypes would match nothing.
bool QuillBytesProvider::IsNewsType(std::string_view type) const {
  return std::ranges::count(newsTypes, runtime::unicode::ToLower(type)) > 0;
}

bool QuillBytesProvider::HasValidPromptData() const {
  return promptTiles->Count() >= promptDataMinTileCount && promptTiles->Count() <= promptDataMaxTileCount;
}

// With three tiles, index 0 is vertical and 1 and 2 are rectangles; with two, both are vertical.
const char* QuillBytesProvider::getPromptTileLayout(int index) const {
  return promptTiles->Count() == promptDataMaxTileCount && index > 0 ? layoutRectangle : layoutVertical;
}

void QuillBytesProvider::updateQuillBytesPromptDataLayouts() {
  for (int index = 0; index < promptTiles->Count(); ++index) {
    const DataComposition& tile = *(*promptTiles)[index];
    const char* layout = getPromptTileLayout(index);
    tile.GetOne<QuillByteTileBaseData>()->Layout = layout;

    const auto shown = tile.TryGetOne<TextBundleImageData>();
    const auto fitting = tile.GetOne<QuillByteMultiImageData>()->Find(layout);
    // A tile without a picture for its new layout keeps the one it had, and a tile that had none
    // gets none here.
    if (shown && fitting) {
      shown->SetImageToken(fitting->ImageToken());
      shown->SetImageLocalizedText(fitting->ImageLocalizedText());
    }
  }
}

void QuillBytesProvider::processTilePredicateForPromptData(const std::vector<TilePtr>& compositions) {
  for (const TilePtr& tile : compositions) {
    const auto hash = tile->TryGetOne<QuillByteTileHashData>();
    if (!hash || hash->Seen()) continue;
    promptTiles->Add(tile->Clone());
    if (promptTiles->Count() >= promptDataMaxTileCount) return;
  }
}

std::vector<QuillByteImageData> QuillBytesProvider::getQuillByteImageData() const {
  std::vector<QuillByteImageData> images;
  for (const TilePtr& tile : *tiles) {
    // Has to come first: BuildNewsTile adds the two parts read below, and the other builders do
    // not.
    if (TypeOfTile(*tile) != kNewsTile) continue;
    std::ranges::copy(tile->GetOne<QuillByteMultiImageData>()->ImageLookup, std::back_inserter(images));
    const TilePtr subpage = tile->GetOne<QuillByteTileNewsSubpageData>()->GetTileSubpageData();
    images.push_back({"Subpage", subpage->GetOne<TextBundleImageData>()});
  }
  return images;
}

Routine QuillBytesProvider::setImageDataOnDisk() {
  const auto unshipped = ImageCache::FindUnshipped(getQuillByteImageData());
  co_yield unshipped;

  imageDirectoryPath = ImageCache::FolderPath(cachedImageFolderName);
  const auto downloads = Make<DownloadTextBundleImages>(
      client, ImageCache::KeepOnly(unshipped.Result(), cachedImageFolderName), cachedImageFolderName);
  CommandUtil::Execute(downloads);
  co_yield WaitUntil([downloads] { return downloads->Completed(); });
  // Not lowered again, so a later batch counts as initialized while its pictures are still being
  // fetched.
  initialized = true;
}

}  // namespace hfi::core::quillBytes
