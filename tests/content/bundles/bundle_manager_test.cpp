/*
 * Loads bundles and their assets from a test peer and checks what the manager asks the server for,
 * in which order, and what it reports when something fails. A test first publishes bundles, which
 * also gives the manager its manifest, then changes the peer's answers if it wants a fault, and
 * then asks the asset manager for a bundle or a typed asset. Frames have to run for a load to move
 * on, either through Finish or RunUntil. The outcome is read from the request's state and error,
 * the peer's request log and the reports collected by the config.
 */
#include <filesystem>
#include <thread>

#include "content/bundles/bundle_test.h"
#include "runtime/device/files.h"

namespace {

using namespace hfi::core::bundlemanager;
using enum RequestPriority;
using runtime::TextAsset;
using services::Delivery;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class BundleManagerTest : public BundleTest {
 protected:
  // Lists the bundles in the order their requests reached the peer, repeats included, by cutting
  // the path down to its stem: "/Linux/en_US/ui.engine3d" becomes "ui".
  std::vector<std::string> Downloads() {
    std::vector<std::string> names;
    for (const services::Request& request : peer.Requests()) {
      names.push_back(std::filesystem::path(request.Path()).stem());
    }
    return names;
  }

  /// The first `failures` requests for the bundle get `failure`.
  void FailAtFirst(const std::string& name, int failures, const services::Response& failure) {
    // The content is the same as that of the one-argument Publish, so the checksum in the manifest
    // accepts it once the failures are over. Call this after Publish, whose own answer it
    // replaces.
    const std::string zip = runtime::ContentBundle::Pack({{name + ".txt", "text of " + name}});
    // The count sits behind a shared pointer, so the lambda can raise it without being mutable and
    // copies of the handler share it. With failures = 1, the first request makes it 1 and fails,
    // and the second makes it 2 and gets the zip.
    peer.Handle(PathOf(name), [=, seen = std::make_shared<int>(0)](const services::Request&) {
      return ++*seen <= failures ? failure : services::Response{.body = zip};
    });
  }
};

TEST_F(BundleManagerTest, DownloadsByPriorityAndEachBundleOnce) {
  for (const char* name : {"low", "normal", "high"}) {
    Publish(name);
  }
  // The low bundle is asked for first and the high one three times, so neither the order of asking
  // nor the repeats may show in the downloads.
  const std::vector requests = {assets->Get("low", Low), assets->Get("high", High),
                                assets->Get("normal", Normal), assets->Get("high", High),
                                assets->Get("high", Low)};
  int completions = 0;
  const Subscription listening = manager->downloadComplete.Subscribe([&] { ++completions; });
  manager->LoadAllBundles();
  EXPECT_EQ(manager->PendingRequestCount(), 4);
  EXPECT_EQ(manager->GetDownloadAllProgress(), 0);

  for (const auto& request : requests) {
    EXPECT_EQ(Finish(request)->Error(), "");
  }
  RunFrames(2);
  EXPECT_THAT(Downloads(), ElementsAre("high", "normal", "low"));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(manager->GetDownloadAllProgress(), 1);
  EXPECT_THAT(config->reports, IsEmpty());
}

TEST_F(BundleManagerTest, ForcedBundlesComeFirstAndLoadingAllFetchesOnlyWhatTheCacheLacks) {
  for (const char* name : {"ui", "songs", "maps"}) {
    Publish(name);
  }
  // Index 2 is "maps", which thereby counts as forced without being in the list. "ghost" is listed
  // but has no bundle, so two requests remain, and the time-sensitive one goes first.
  manifest.bundles[2].timesensitive = 3;
  manifest.forceloadBundles = {"songs", "ghost"};
  manager->cacheManifest(manifest, true);
  int completions = 0;
  const Subscription listening = manager->downloadComplete.Subscribe([&] { ++completions; });

  manager->LoadForceLoadBundleList();
  EXPECT_EQ(manager->PendingRequestCount(), 2);
  // A request moves from pending to active, so the sum has to be zero; the pending count alone
  // reaches zero while a download is still running.
  ASSERT_TRUE(
      RunUntil([&] { return manager->PendingRequestCount() + manager->ActiveRequests().size() == 0; }));
  EXPECT_THAT(Downloads(), ElementsAre("maps", "songs"));
  EXPECT_TRUE(manager->IsReRequest("songs"));
  EXPECT_FALSE(manager->IsReRequest("ui"));
  // Loading the forced bundles does not raise downloadComplete; that comes once, after
  // LoadAllBundles.
  EXPECT_EQ(completions, 0);

  // Progress starts again from 0, though two of the three bundles are cached already, and the
  // server is asked for "ui" alone.
  manager->LoadAllBundles();
  EXPECT_EQ(manager->GetDownloadAllProgress(), 0);
  ASSERT_TRUE(RunUntil([&] { return completions == 1; }));
  EXPECT_THAT(Downloads(), ElementsAre("maps", "songs", "ui"));
  EXPECT_TRUE(manager->IsReRequest("ui"));
  EXPECT_THAT(config->reports, IsEmpty());
}

TEST_F(BundleManagerTest, ACachedBundleNeitherWaitsBehindADownloadNorAsksTheServer) {
  Publish("kept");
  Publish("slow");
  Finish(assets->Get("kept", Low));
  EXPECT_TRUE(manager->IsReRequest("kept"));

  peer.Answer(PathOf("slow"), {.delivery = Delivery::Stalled});
  const auto slow = assets->Get("slow", High);
  // Waits until the peer has seen the second request, so the stalled download really holds the
  // single slot before the cached bundle is asked for.
  ASSERT_TRUE(RunUntil([&] { return Downloads().size() == 2; }));
  // The load finishes although it has the lower priority and the slot is taken, which it could not
  // do if it queued for a download.
  EXPECT_EQ(Finish(assets->Get<TextAsset>("kept", Low))->Asset()->text, "text of kept");
  EXPECT_THAT(Downloads(), ElementsAre("kept", "slow"));

  // The download is still under way, so disposing of its request logs an error.
  slow->Dispose();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("BundleRequest is not safe to dispose!"));
}

TEST_F(BundleManagerTest, AStalledDownloadStartsOver) {
  Publish("ui");
  FailAtFirst("ui", 1, {.delivery = Delivery::Stalled});
  const auto request = assets->Get("ui", Low);
  ASSERT_TRUE(RunUntil([&] { return Downloads().size() == 1; }));

  // Speeds up game time so that the stall is noticed quickly. The scale goes back to 1 before the
  // second attempt is awaited, or that attempt could be interrupted in the same way.
  Time::SetTimeScale(100);
  ASSERT_TRUE(RunUntil([&] { return log.Contains("Interrupting Request : " + peer.Url(PathOf("ui"))); }));
  Time::SetTimeScale(1);
  EXPECT_EQ(Finish(request)->Error(), "");
  EXPECT_THAT(Downloads(), ElementsAre("ui", "ui"));
}

TEST_F(BundleManagerTest, ABundleThatFailsTwiceRecovers) {
  Publish("ui");
  FailAtFirst("ui", 2, {.status = 503});
  EXPECT_EQ(Finish(assets->Get("ui", Normal))->Error(), "");
  // Two failures and a good third answer leave a single report, that of the recovery. Its text is
  // compared letter by letter and differs from the one that loads of assets give further down.
  EXPECT_THAT(config->reports, ElementsAre("ui #1 Sucessful"));
  EXPECT_FALSE(manager->EncounteredError);
}

TEST_F(BundleManagerTest, WhatIsNoSoundBundleIsGivenUpAfterSixDownloads) {
  const std::vector<std::pair<std::string, services::Response>> cases = {
      {"absent", {.status = 404}},
      {"junk", {.body = "not a zip"}},
      {"escaping", {.body = runtime::ContentBundle::Pack({{"../x", "x"}})}},
      {"altered", {.body = runtime::ContentBundle::Pack({{"altered.txt", "other"}})}}};
  for (const auto& [name, answer] : cases) {
    SCOPED_TRACE(name);
    Publish(name);
    // With the checksum set to 0, the first three answers have to fail for what they are and not
    // for a mismatch. "altered" keeps the checksum of the published zip, so there the mismatch
    // itself is what fails.
    if (name != "altered") {
      manifest.bundles.back().versionings[0].CRC = 0;
      manager->cacheManifest(manifest, true);
    }
    peer.Answer(PathOf(name), answer);

    EXPECT_EQ(Finish(assets->Get(name, Normal))->Error(), "3700035");
    // The peer's log still holds the requests of the earlier cases, so the count is taken by name.
    EXPECT_EQ(std::ranges::count(Downloads(), name), 6);
    // Takes the reports out and leaves the list empty, so that the next case sees only its own.
    EXPECT_THAT(std::exchange(config->reports, {}),
                ElementsAre(name + " #4 Max-Failed", testing::StartsWith(name + ": ")));
    EXPECT_FALSE(manager->IsReRequest(name));
  }
  EXPECT_TRUE(manager->EncounteredError);
}

TEST_F(BundleManagerTest, EndingWithoutABundleIsAFailureEvenWithoutAnErrorText) {
  Publish("ui");
  const RequestPtr emptyHanded = manager->requestManifestBundle("ui");
  // Ends the request by hand with neither a bundle nor an error text. The load that follows has to
  // notice the missing bundle by itself, and it reports "Bundle is null".
  emptyHanded->SetAssetBundle(nullptr);
  EXPECT_EQ(Finish(assets->Get("ui", Normal))->Error(), "3700035");
  EXPECT_THAT(config->reports, ElementsAre("ui #4 Max-Failed", "ui: Bundle is null"));
}

TEST_F(BundleManagerTest, ARequestWaitsForTheManifestAndFailsWhenItIsNotListed) {
  const auto request = assets->Get("ghost", Normal);
  // No manifest has arrived yet, so the load can neither fail nor go on. Publishing another bundle
  // brings the manifest, and only then is "ghost" known to be absent.
  RunFrames(3);
  EXPECT_EQ(request->State(), AssetRequestStates::Loading);
  Publish("ui");
  EXPECT_EQ(Finish(request)->State(), AssetRequestStates::Failed);
  EXPECT_THAT(config->reports, ElementsAre("ghost: Bundle: bundleName does not exist in manifest"));
  EXPECT_THAT(Downloads(), IsEmpty());
}

TEST_F(BundleManagerTest, APackagedCopySparesTheDownloadButCannotLieOutsideTheAssets) {
  device->folders.assets = folder.Path() / "assets";
  // The directory en_US_a is needed for the second bundle's path to resolve at all. From
  // assets/en_US/en_US_a, three steps up lead to the folder that holds assets, where
  // secret_1.engine3d lies.
  std::filesystem::create_directories(device->folders.assets / "en_US/en_US_a");
  const std::string zip = runtime::ContentBundle::Pack({{"rules.txt", "packaged"}});
  runtime::ReplaceFile(device->folders.assets / "en_US/en_US_ui_1.engine3d", zip);
  runtime::ReplaceFile(folder.Path() / "secret_1.engine3d", zip);

  // The packaged and the served copy carry different texts, so the loaded text tells which one was
  // used.
  Publish("ui", {"rules"}, {{"rules.txt", "downloaded"}});
  Publish("a/../../../secret", {"x/rules"}, {{"other.txt", "downloaded"}});
  for (Descriptor& bundle : manifest.bundles) {
    bundle.precached = {{.alt_locale = "en_US", .alt_platform = "Linux", .alt_version = 1}};
  }
  manager->cacheManifest(manifest, true);

  EXPECT_EQ(Finish(assets->Get<TextAsset>("rules", Normal))->Asset()->text, "packaged");
  EXPECT_THAT(Downloads(), IsEmpty());
  // Had the outside file been read, its rules.txt would have supplied the asset. The served zip
  // lacks that entry, so a missing asset together with a download shows that the packaged path was
  // turned down.
  EXPECT_FALSE(Finish(assets->Get<TextAsset>("x/rules", Normal))->Asset());
  EXPECT_THAT(Downloads(), testing::Not(IsEmpty()));
}

TEST_F(BundleManagerTest, TheLastReferenceMayGoOnAnotherThreadUnlessANewOneComesFirst) {
  Publish("ui");
  auto reference = manager->GetBundleRef("ui");
  ASSERT_TRUE(RunUntil([&] { return reference->Loaded(); }));
  const RequestPtr request = manager->requestAsset("ui");
  // Gives back the count that came with requestAsset, so that the reference above is the last one
  // and the request pointer is merely there to look at.
  request->DecrementRefCount();

  // Dropping the last reference does not unload at once; that waits for a frame. The join makes
  // the drop come first for certain, and the new reference, taken before the frame, keeps the
  // bundle.
  std::thread([&] { reference.reset(); }).join();
  reference = manager->GetBundleRef("ui");
  RunFrames();
  EXPECT_TRUE(request->Get("ui"));

  std::thread([&] { reference->Dispose(); }).join();
  // The bundle is still there after the disposal and goes with the next frame. Asking again then
  // makes a new request, and a second disposal of the same reference throws.
  EXPECT_TRUE(request->Get("ui"));
  RunFrames();
  EXPECT_FALSE(request->Get("ui"));
  EXPECT_NE(manager->requestAsset("ui"), request);
  EXPECT_THROW(reference->Dispose(), InvalidOperationException);
}

TEST_F(BundleManagerTest, ACanceledLoadIsCleanedUpOnceItsDownloadEnds) {
  Publish("ui");
  const auto load = assets->Get<TextAsset>("ui", Normal);
  RunFrames();
  // Keeps hold of the request before the load is canceled, since the load ends as Interrupted
  // while the download goes on. Once that has ended, no bundle is left in the request, and nothing
  // is reported as an error.
  const RequestPtr request = manager->ActiveRequests().at(0);
  load->Cancel();
  EXPECT_EQ(Finish(load)->State(), AssetRequestStates::Interrupted);

  ASSERT_TRUE(RunUntil([&] { return request->Loaded(); }));
  EXPECT_FALSE(request->Get("ui"));
  EXPECT_THAT(config->reports, IsEmpty());
}

TEST_F(BundleManagerTest, AssetsOutliveTheirBundleAndMustBeOfTheWantedType) {
  Publish("art", {"art/dot"}, {{"dot.svg", R"(<svg width="4" height="2"><path d="M0 0h4v2z"/></svg>)"}});
  const auto sprite = Finish(assets->Get<runtime::Sprite>("art/dot", Normal, "", /*asyncGet=*/true));
  EXPECT_EQ(sprite->State(), AssetRequestStates::Loaded);
  EXPECT_EQ(sprite->GetPercent(), 1);
  EXPECT_EQ(sprite->Asset()->Width(), 4);

  // The asset exists but is a picture, so asking for it as text fails after the attempts are used
  // up.
  EXPECT_EQ(Finish(assets->Get<TextAsset>("art/dot", Normal))->State(), AssetRequestStates::Failed);
  EXPECT_THAT(config->reports, ElementsAre("art/dot #4 Max-Failed"));
}

TEST_F(BundleManagerTest, TheDefaultAssetStandsInForAnUnlistedOrMissingOne) {
  // The manifest lists "promised", but the zip does not contain it; this separates an asset that
  // is not listed from one that is listed and missing.
  Publish("texts", {"promised", "plain"}, {{"plain.txt", "fallback"}});
  EXPECT_FALSE(assets->Get<TextAsset>("", Normal));
  EXPECT_EQ(Finish(assets->Get<TextAsset>("unlisted", Normal))->State(), AssetRequestStates::Failed);
  EXPECT_EQ(Finish(assets->Get<TextAsset>("unlisted", Normal, "plain"))->Asset()->text, "fallback");
  EXPECT_THAT(config->reports, IsEmpty());

  const auto load = Finish(assets->Get<TextAsset>("promised", Normal, "plain"));
  EXPECT_EQ(load->Asset()->text, "fallback");
  // The default replaces the asset but does not hide the failure: the error stays on the load, and
  // a report is made. An unlisted name brings no report, with or without a default.
  EXPECT_EQ(load->Error(), "2000000");
  EXPECT_THAT(config->reports, ElementsAre("plain #2 Successful"));
}

TEST_F(BundleManagerTest, AnAssetsFailedDownloadIsReportedAndRetried) {
  Publish("ui");
  FailAtFirst("ui", 1, {.status = 500});
  EXPECT_TRUE(Finish(assets->Get<TextAsset>("ui", Normal))->Asset());
  // The failed attempt and the recovery are reported separately, in that order.
  EXPECT_THAT(config->reports, ElementsAre(HasSubstr("ui: Asset: HTTP/1.1 500"), "ui #1 Successful"));
}

TEST_F(BundleManagerTest, CountedAssetsStayInMemoryUntilTheirLastReference) {
  Publish("ui");
  const auto load = Finish(assets->Get<TextAsset>("ui", Normal));
  const std::weak_ptr text = load->Asset();
  // Two references less one leave a count of 1, so the text outlives Unload. Removing that last
  // one brings the count to 0 and frees it; removing a reference to an asset that was never
  // counted throws.
  load->Ref();
  load->Ref();
  load->DeRef();
  load->Unload();
  ASSERT_FALSE(text.expired());
  AssetRefCounter::RemoveReference(text.lock());
  EXPECT_TRUE(text.expired());
  EXPECT_THROW(AssetRefCounter::RemoveReference(std::make_shared<TextAsset>()), InvalidOperationException);
}

}  // namespace
