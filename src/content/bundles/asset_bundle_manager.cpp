/*
 * Registers the bundles of a manifest and downloads them on request through prioritised queues.
 * Load places a request in a lane, a monitor routine takes it out and steps its download, and
 * finishDownload keeps, drops or requeues it. Requests are counted, and the last release leads to
 * mainThreadCleanup, directly on the home thread or by way of the handover and Update. Awake has
 * to run before requests are made, and InitConfig before anything is downloaded, since it starts
 * the monitors.
 */
#include "content/bundles/asset_bundle_manager.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include "content/bundles/bundle_download.h"
#include "runtime/core/format.h"
#include "runtime/device/screen.h"
#include "storage/localization/text_localization.h"

namespace hfi::core::bundlemanager {
namespace {

using TextLocalization::Locale;

constexpr std::string_view kTextBundlePrefix = "loc";

bool Holds(const std::vector<RequestPtr>& requests, const RequestPtr& request) {
  return std::ranges::find(requests, request) != requests.end();
}

/// Tells, when asked once a frame, whether a download has stood still for too long.
class StallWatch {
 public:
  // Any change in progress restarts the clock, even a step backwards. A download that stays at 0
  // from the start counts as still from the first call.
  bool HasStalled(float progress) {
    const bool moved = std::exchange(lastProgress, progress) != progress;
    secondsStill = moved ? 0 : secondsStill + Time::DeltaTime();
    return secondsStill > AssetBundleManager::maxRequestTime;
  }

 private:
  float lastProgress = 0;
  float secondsStill = 0;
};

}  // namespace

/// Carries requests that were released on other threads over to the one on which it was made. It outlives the
/// manager for as long as any request does.
class AssetBundleManager::Handover {
 public:
  // `home` never changes after construction, so this needs no lock.
  bool IsOnHomeThread() const { return std::this_thread::get_id() == home; }

  void Put(const RequestPtr& request) {
    const std::scoped_lock lock(mutex);
    // A request released after closing is not stored, since no Update will come to collect it.
    if (isOpen) {
      released.push_back(request);
    }
  }

  // Empties the list under the lock but leaves the clean-up to the caller, outside it. The mutex
  // is not recursive, so a release during clean-up that came back to Put under the lock would
  // hang.
  std::vector<RequestPtr> TakeAll() {
    const std::scoped_lock lock(mutex);
    return std::exchange(released, {});
  }

  /// A request holds its handover, so one left in here would never be freed.
  void Close() {
    const std::scoped_lock lock(mutex);
    isOpen = false;
    released.clear();
  }

 private:
  // The thread that constructs the handover, which is the one that runs Awake.
  const std::thread::id home = std::this_thread::get_id();
  std::mutex mutex;
  std::vector<RequestPtr> released;
  bool isOpen = true;
};

void AssetBundleManager::Awake() {
  threadSafeCleanup = std::make_shared<Handover>();
  resolution = runtime::Format("{0}x{1}", runtime::Screen::Width(), runtime::Screen::Height());
}

void AssetBundleManager::OnDestroy() {
  // Closed first, so that releases from other threads are dropped while the rest is taken down.
  threadSafeCleanup->Close();
  requester().Cleanup();
  // The list is moved out before the loop, because a release can run a clean-up handler that looks
  // into `active`.
  for (const RequestPtr& request : std::exchange(traffic->active, {})) {
    request->DecrementAndCleanup();
  }
}

void AssetBundleManager::InitConfig(std::shared_ptr<IAssetBundleConfig> config) {
  // Runs before the configuration is stored, so if it throws, the previous one stays in place.
  config->InitConfig();
  configuration = std::move(config);
  init();

  // Each lane group gets its own full set of routines, so cached bundles need not wait behind slow
  // downloads. With 3 slots, six routines run and up to six requests can be under way.
  const int slots = MaxConcurrentRequests();
  for (int slot = 0; slot < slots; ++slot) {
    StartRoutine(monitor(RequestPriority::FastLane, RequestPriority::FastLane));
  }
  for (int slot = 0; slot < slots; ++slot) {
    StartRoutine(monitor(RequestPriority::Low, RequestPriority::High));
  }
}

IAssetBundleConfig& AssetBundleManager::Configuration() const {
  if (!configuration) throw InvalidOperationException("The bundle manager has no configuration yet.");
  return *configuration;
}

void AssetBundleManager::LogVerbose(runtime::LogType type, std::string text) const {
  if (UseVerboseLogging) {
    Log::Write(type, std::move(text), this);
  }
}

void AssetBundleManager::ChangeResolution(std::string newResolution) {
  // Stored before the event fires, so that listeners already find the new value.
  resolution = std::move(newResolution);
  changeResolution.Invoke();
}

void AssetBundleManager::cacheManifest(AssetBundleManifestV3 manifest, bool isNew) {
  const Locale current = TextLocalization::CurrentLocale();
  isNewManifest = isNew;
  manifestVersion = manifest.version;

  // Whatever a manifest can have wrong shows here, before the registry is touched.
  std::vector<std::string> preload = manifest.preloadBundles;
  for (AssetBundleDescriptorV3& descriptor : manifest.bundles) {
    setPathMap(descriptor);
    // Text bundles are preloaded even when the manifest does not list them for it.
    if (descriptor.name.starts_with(kTextBundlePrefix)) {
      preload.push_back(descriptor.name);
    }
  }

  BeginCache();
  // English comes first and the current locale second, so a bundle that has both is registered
  // twice and its descriptor ends up with the current locale.
  registerListed(manifest.bundles, Locale::en_US);
  if (current != Locale::en_US) {
    registerListed(manifest.bundles, current);
  }
  preloadBundles = std::move(preload);
  forceLoadBundles = GetForceLoadBundles(manifest);
  EndCache();
  // Set last, because LateUpdate takes it as the sign that a manifest is in place.
  initialized = true;
}

// Chooses where a bundle is found. A bundle "cards" that lacks the current locale gets the path
// "en_US/cards.engine3d", whether or not it lists English.
void AssetBundleManager::setPathMap(AssetBundleDescriptorV3& descriptor) {
  const Locale current = TextLocalization::CurrentLocale();
  const Locale listed = descriptor.HasLocale(current) ? current : Locale::en_US;
  descriptor.pathMap = runtime::Format("{0}/{1}.engine3d", listed, descriptor.name);

  descriptor.alt_pathMap = "";
  if (descriptor.precached.empty()) return;

  const PrecachedPlatformVersioning* chosen = nullptr;
  // The loop does not stop at a match, so of several copies for the current locale the last one
  // wins.
  for (const PrecachedPlatformVersioning& copy : descriptor.precached) {
    if (copy.Alt_Locale() == current) {
      chosen = &copy;
    }
  }
  if (!chosen) {
    chosen = descriptor.GetPrecachedPlatformVersioning(Locale::en_US);
  }
  // No value means that packaged copies exist but none is for the current locale or English. That
  // differs from a bundle without packaged copies, which returned above with the initial value.
  descriptor.alt_pathMap = chosen ? std::optional(PackagedBundleUrl(descriptor.name, *chosen)) : std::nullopt;
}

// Orders names by falling urgency, with those listed by force counting as 1. Bundles with 5 and 0
// and one forced name give the first bundle and then the forced name. The sort is stable, so
// equals keep the manifest's order, with time-sensitive bundles ahead of forced ones. A name found
// both ways appears twice.
std::vector<std::string> AssetBundleManager::GetForceLoadBundles(const AssetBundleManifestV3& manifest) {
  struct Candidate {
    std::string name;
    std::int64_t urgency;
  };
  std::vector<Candidate> candidates;
  for (const AssetBundleDescriptorV3& bundle : manifest.bundles) {
    if (bundle.timesensitive > 0) {
      candidates.push_back({bundle.name, bundle.timesensitive});
    }
  }
  for (const std::string& name : manifest.forceloadBundles) {
    candidates.push_back({name, 1});
  }
  std::ranges::stable_sort(candidates, std::greater(), &Candidate::urgency);

  std::vector<std::string> names;
  std::ranges::transform(candidates, std::back_inserter(names), &Candidate::name);
  return names;
}

void AssetBundleManager::registerListed(std::vector<AssetBundleDescriptorV3>& descriptors, Locale locale) {
  for (AssetBundleDescriptorV3& descriptor : descriptors) {
    if (descriptor.HasLocale(locale)) {
      setupDescriptor(descriptor, locale);
    }
  }
}

void AssetBundleManager::setupDescriptor(AssetBundleDescriptorV3& descriptor, Locale locale) {
  // The same descriptor object serves several locales in turn, so this has to be set before it is
  // registered.
  descriptor.Locale = locale;
  setBundle(descriptor);
}

void AssetBundleManager::ResetCurrentLocaleDescriptor() {
  // Until the next manifest is cached, this keeps LateUpdate from announcing a finished download.
  initialized = false;
  clear();
  requester().Reset();
}

bool AssetBundleManager::DoesAssetExistInManifest(const std::string& assetName) {
  return requester().DoesAssetExistInManifest(assetName);
}

RequestPtr AssetBundleManager::requestAsset(const std::string& assetName) {
  return requester().RequestAsset(assetName, cleanupHandler());
}

RequestPtr AssetBundleManager::requestManifestBundle(const std::string& bundleName) {
  return requester().RequestManifestBundle(GetDescriptorForBundle(bundleName), cleanupHandler());
}

std::unique_ptr<BundleReference> AssetBundleManager::GetBundleRef(const std::string& assetName) {
  const RequestPtr request = requestAsset(assetName);
  if (!request) return nullptr;
  // A request that is already loading or loaded is queued as well, and the monitor passes over it
  // when its turn comes.
  Load(request, RequestPriority::Normal);
  return std::make_unique<BundleReference>(request);
}

bool AssetBundleManager::IsReRequest(const std::string& url, std::uint32_t version) {
  return BundleDownload::IsCached(url, version);
}

bool AssetBundleManager::IsReRequest(const std::string& assetName) {
  const RequestPtr request = requestAsset(assetName);
  if (!request) return false;
  // Asking can bring a request into being, so it is held only for the length of this call.
  const BundleReference reference(request);
  return request->IsVersionCached();
}

// A cached version goes to the fast lane whatever priority was asked for. Duplicates are looked
// for in that one lane only, so a request can wait in two lanes, and the monitor skips whichever
// turn finds it loading or loaded.
void AssetBundleManager::Load(const RequestPtr& request, RequestPriority priority) {
  const RequestPriority lane = request->IsVersionCached() ? RequestPriority::FastLane : priority;
  std::vector<RequestPtr>& queue = traffic->pending.at(static_cast<int>(lane));
  if (!Holds(queue, request)) {
    queue.push_back(request);
  }
}

// Searches from the highest lane down and takes the oldest request of the first lane that has one.
// Both bounds are included, so equal bounds search a single lane.
RequestPtr AssetBundleManager::GetNextRequest(RequestPriority minPriority, RequestPriority maxPriority) {
  for (int priority = static_cast<int>(maxPriority); priority >= static_cast<int>(minPriority); --priority) {
    std::vector<RequestPtr>& queue = traffic->pending.at(priority);
    if (!queue.empty()) {
      RequestPtr oldest = queue.front();
      queue.erase(queue.begin());
      return oldest;
    }
  }
  return nullptr;
}

int AssetBundleManager::PendingRequestCount() const {
  std::size_t count = 0;
  for (const std::vector<RequestPtr>& queue : traffic->pending) {
    count += queue.size();
  }
  return static_cast<int>(count);
}

int AssetBundleManager::unfinishedCount() const {
  return PendingRequestCount() + static_cast<int>(traffic->active.size());
}

void AssetBundleManager::LoadAllBundles() {
  downloadingAll = true;
  totalDownloads = BundleCount();
  LoadBundleList(getAllBundleNames(), RequestPriority::Low);
}

void AssetBundleManager::LoadBundleList(const std::vector<std::string>& names, RequestPriority priority) {
  for (const std::string& name : names) {
    StartRoutine(LoadFull(name, priority));
  }
}

// The name is taken by value because the routine outlives the list that the caller passed in.
Routine AssetBundleManager::LoadFull(std::string name, RequestPriority priority) {
  const RequestPtr request = requestManifestBundle(name);
  if (!request) co_return;
  // Held until the routine ends. Without it the count could fall to 0, and finishDownload requeues
  // only requests that somebody still holds.
  const BundleReference wanted(request);

  const bool queued =
      std::ranges::any_of(traffic->pending, [&](const auto& queue) { return Holds(queue, request); });
  if (!queued && !request->Loading() && !request->Loaded()) {
    Load(request, priority);
  }
  // A download that fails without loading is queued again while `wanted` holds it, so this goes on
  // waiting through the retries.
  while (!request->Loaded()) {
    co_yield NextFrame();
  }
}

// Counts queued and running requests against the total: with 20 bundles and 5 unfinished it gives
// 0.75. The second check keeps the result from going negative when other requests push the count
// above the total.
float AssetBundleManager::GetDownloadAllProgress() const {
  const int unfinished = unfinishedCount();
  if (unfinished == 0) return 1;
  if (unfinished >= totalDownloads) return 0;
  return 1 - static_cast<float>(unfinished) / static_cast<float>(totalDownloads);
}

// One download slot, which runs for as long as its routine does. It pauses a frame only when its
// lanes are empty. A request that is already loading or loaded is dropped, and the next is taken
// in the same frame.
Routine AssetBundleManager::monitor(RequestPriority minPriority, RequestPriority maxPriority) {
  while (true) {
    const RequestPtr request = GetNextRequest(minPriority, maxPriority);
    if (!request) {
      co_yield NextFrame();
    } else if (!request->Loading() && !request->Loaded()) {
      // In one step with the download's end, so that nobody is handed a request that has already failed.
      traffic->active.push_back(request);
      co_yield StepThrough(download(request));
      finishDownload(request);
    }
  }
}

// Steps the command once before the first pause, so the download begins in the frame in which it
// was picked.
Routine AssetBundleManager::download(RequestPtr request) {
  const auto command = Make<DownloadAssetBundleCommand>(UseVerboseLogging, request);
  StallWatch watch;
  runtime::RunLogged([&] { command->MoveNext(); });
  do {
    co_yield NextFrame();
    runtime::RunLogged([&] { command->MoveNext(); });
    // Completion is checked first, so a download that ends in this very step is not interrupted.
    // After an interruption the loop still runs until the command reports that it has completed.
    if (!command->Completed() && watch.HasStalled(request->GetProgress())) {
      Log::Warning("Interrupting Request : " + request->Url());
      command->Interrupt();
    }
  } while (!command->Completed());
}

void AssetBundleManager::finishDownload(const RequestPtr& request) {
  // Taken out first, because mainThreadCleanup postpones whatever is still in this list.
  std::erase(traffic->active, request);
  if (request->AssetBundle() && request->Error.empty()) return;

  LogVerbose(runtime::LogType::Log, "Removing request from requester because an error occurred");
  // A request that counts as loaded but has no bundle, or has an error, is forgotten by the
  // requester and not retried.
  if (request->Loaded()) {
    requester().RemoveRequest(request->Url());
    return;
  }
  request->Reset();
  // Retried ahead of ordinary requests, but only while somebody still holds it.
  if (request->refCount > 0) {
    Load(request, RequestPriority::High);
  }
}

util::RefCounted::CleanupHandler AssetBundleManager::cleanupHandler() {
  // The handler captures the shared handover as well as the manager, since requests can outlive
  // the manager. The thread is checked first, so other threads never touch the manager reference.
  // On the home thread nothing more happens once the manager is gone.
  return [manager = Ref(this), handover = threadSafeCleanup](util::RefCounted& released) {
    // Shares ownership, so the request stays alive while it waits in the handover or in
    // delayedDisposal.
    const RequestPtr request = static_cast<AssetBundleRequest&>(released).shared_from_this();
    if (!handover->IsOnHomeThread()) {
      handover->Put(request);
    } else if (manager) {
      manager->mainThreadCleanup(request);
    }
  };
}

void AssetBundleManager::mainThreadCleanup(const RequestPtr& request) {
  // Somebody may have asked for it again while its clean-up was waiting.
  if (request->refCount > 0) return;

  if (request->AssetBundle()) {
    request->AssetBundle()->Unload();
  }
  // A request still being downloaded cannot be forgotten yet. It waits in delayedDisposal, and
  // LateUpdate tries again each frame until the download has ended.
  if (request->Loading() || Holds(traffic->active, request)) {
    traffic->delayedDisposal.push_back(request);
    return;
  }
  requester().RemoveRequest(request->Url());
  // All lanes are searched, as a request may stand in more than one.
  for (std::vector<RequestPtr>& queue : traffic->pending) {
    std::erase(queue, request);
  }
}

void AssetBundleManager::Update() {
  for (const RequestPtr& request : threadSafeCleanup->TakeAll()) {
    mainThreadCleanup(request);
  }
}

void AssetBundleManager::LateUpdate() {
  if (downloadingAll && initialized && unfinishedCount() == 0) {
    // Cleared before the event, so that it fires once per run and a listener may start another run
    // from inside it.
    downloadingAll = false;
    downloadComplete.Invoke();
  }
  // The list is moved out first, because mainThreadCleanup puts a request that is still
  // downloading back into it. That request then waits for the next frame and does not disturb this
  // loop.
  for (const RequestPtr& request : std::exchange(traffic->delayedDisposal, {})) {
    mainThreadCleanup(request);
  }
}

}  // namespace hfi::core::bundlemanager
