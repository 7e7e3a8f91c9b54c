/*
 * Gives bundle tests a manager, an asset manager and a server that agree on one manifest. Publish
 * packs a zip, lists it with its checksum, serves it on the peer and hands the manifest to the
 * manager. A test then starts a load through assets and passes it to Finish, which runs frames
 * until it completes. Failures and retries end up in the config's reports.
 */
#pragma once

#include <string>
#include <vector>

#include "content/bundles/asset_manager.h"
#include "content/bundles/manifest_bundle_manager.h"
#include "runtime/core/format.h"
#include "support/runtime_test.h"
#include "support/test_peer.h"

/// A bundle manager with one download slot per lane, in front of a real server.
class BundleTest : public RuntimeTest {
 protected:
  using Descriptor = hfi::core::bundlemanager::AssetBundleDescriptorV3;
  using Entries = runtime::ContentBundle::Entries;

  // Puts errors and retries into one list in the order they come, as "ui: reason" and "ui #1
  // status", so a test can check both kinds and their sequence together.
  struct Config : hfi::core::bundlemanager::IAssetBundleConfig {
    std::string AssetURL() const override { return url; }
    std::string VersionURL() const override { return ""; }
    bool UseVersionedAssetNames() const override { return false; }
    int MaxConcurrentRequests() const override { return 1; }
    void InitConfig() override {}
    void HandleError(const std::string& request, const std::string& reason) override {
      reports.push_back(request + ": " + reason);
    }
    void HandleReattempt(const std::string& request, int number, const std::string& status) override {
      reports.push_back(runtime::Format("{0} #{1} {2}", request, number, status));
    }

    std::string url;
    std::vector<std::string> reports;
  };

  BundleTest() {
    Assemble([&] {
      manager = Spawn<hfi::core::bundlemanager::ManifestBundleManager>();
      assets = SpawnService<hfi::core::bundlemanager::AssetManager>();
      assets->bundleManager = manager;
    });
    // The address is filled in before the config is handed over, so that it is there from the
    // first use.
    config->url = peer.Url();
    assets->InitConfig(config);
  }

  // Has to match the platform and locale that Publish lists, or the manager would ask for a path
  // the peer does not serve.
  static std::string PathOf(const std::string& bundle) { return "/Linux/en_US/" + bundle + ".engine3d"; }

  /// Adds an English bundle to the manifest, and to the server.
  void Publish(const std::string& name, const std::vector<std::string>& assetNames, const Entries& entries) {
    // The checksum is taken from the same bytes that are served. A test that changes the answer
    // later leaves the old checksum in the manifest and so gets a mismatch.
    const std::string zip = runtime::ContentBundle::Pack(entries);
    Descriptor& bundle = manifest.bundles.emplace_back();
    bundle.name = name;
    bundle.versionings = {
        {.platform = "Linux", .locale = "en_US", .version = 1, .CRC = runtime::ContentBundle::Crc(zip)}};
    for (const std::string& asset : assetNames) {
      bundle.assets.push_back({asset});
    }
    // The answer is ready before the manifest goes out, because a load that waits for the manifest
    // may start its download as soon as it arrives.
    peer.Answer(PathOf(name), {.body = zip});
    manager->cacheManifest(manifest, true);
  }

  /// A bundle that holds one text of its own name.
  void Publish(const std::string& name) { Publish(name, {name}, {{name + ".txt", "text of " + name}}); }

  template <class T>
  std::shared_ptr<T> Finish(std::shared_ptr<T> command) {
    // A timeout is recorded as a failure, and the command is returned even so, possibly
    // unfinished.
    EXPECT_TRUE(RunUntil([&] { return command->Completed(); }));
    return command;
  }

  TestPeer peer;
  std::shared_ptr<Config> config = std::make_shared<Config>();
  hfi::core::bundlemanager::AssetBundleManifestV3 manifest;
  Ref<hfi::core::bundlemanager::ManifestBundleManager> manager;
  Ref<hfi::core::bundlemanager::AssetManager> assets;
};
