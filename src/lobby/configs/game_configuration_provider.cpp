/*
 * Reads the bundle of match configurations in the background and files each one under its client
 * code. Lookups and storage both pass the client through `ClientCode`, which is what makes their
 * keys agree.
 */
#include "lobby/configs/game_configuration_provider.h"

#include "foundation/logging/debug.h"
#include "lobby/configs/configuration_file.h"
#include "runtime/assets/content_bundle.h"
#include "runtime/device/application.h"

namespace ldg::data::configs {

std::shared_ptr<GameConfiguration> GameConfigurationProvider::Get(const std::string& client) const {
  const auto found = clientConfigurationMap.find(lobby::ClientCode(client));
  if (found != clientConfigurationMap.end()) return found->second;
  Logging::Debug::LogWarning("[GameConfigurationProvider] Client " + client + " not found");
  return nullptr;
}

Routine GameConfigurationProvider::load() {
  const auto file = runtime::Application::AssetsPath() / "Bundles" / currentPlatform / "b_game_configs";
  // The path is captured by value, so the loading task has its own copy.
  const auto request = runtime::LoadAsync([file] { return runtime::ContentBundle::FromFile(file); });
  co_yield request;

  const runtime::BundleResult& opened = request->Result();
  // On failure the map stays empty, and `Get` keeps returning null.
  if (!opened.bundle) {
    Logging::Debug::LogError("[GameConfigurationProvider] " + opened.error);
    co_return;
  }
  for (const runtime::TextAsset& asset : opened.bundle->LoadAllTexts()) {
    const auto configuration = ReadGameConfiguration(asset.name, asset.text);
    // If two files name the same client, the one read later replaces the earlier.
    clientConfigurationMap[lobby::ClientCode(configuration->Client())] = configuration;
  }
}

}  // namespace ldg::data::configs
