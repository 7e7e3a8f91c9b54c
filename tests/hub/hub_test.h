/*
 * Sets up the shelf scene for tests that need the hub's menus without a network. The constructor
 * makes the device unreachable and spawns the services the scene relies on; a derived fixture may
 * add its own and then calls LoadHub with the titles it wants. The accessors for menu and
 * navigation are for use after that.
 */
#pragma once

#include "content/analytics/analytics_manager.h"
#include "content/notifications/notifications.h"
#include "engine/app/memory_watchdog.h"
#include "hub/gamebox/gamebox.h"
#include "hub/menu/main_menu.h"
#include "hub/menu/main_nav.h"
#include "hub/screens/room/boxes.h"
#include "hub/screens/shelf_scene.h"
#include "lobby/chat/lodge_lobby_chat_provider.h"
#include "online/catalog/catalog.h"
#include "platform/vocabulary.h"
#include "runtime/scene/scenes.h"
#include "serialization/session/session_provider.h"
#include "shell/screen_test.h"

/// The real shelf scene, offline, with a catalog of the test's choosing.
class HubTest : public ScreenTest {
 protected:
  using Titles = ldg::catalog::Titles;
  using GameStatus = ldg::catalog::GameStatus;

  HubTest() {
    device->reachability = runtime::NetworkReachability::NotReachable;
    SpawnService<hfi::core::session::SessionProvider>();
    SpawnService<hfi::core::account::AccountProvider>();
    SpawnService<PlatformProvider>();
    // The shelf's lobby section reads the chat and the notifications that the app's lasting scene keeps.
    SpawnService<hfi::core::notifications::Notifications>();
    SpawnService<ldg::chat::LodgeLobbyChatProvider>();
    hub::room::RegisterBoxTemplates();
  }

  // The id follows from the alias, so "qiv" gives "game.qiv"; two games in one catalog therefore
  // need different aliases.
  static ldg::catalog::CatalogGameboxData Game(std::string name, std::string alias,
                                               GameStatus status = GameStatus::OwnedAndInstalled) {
    return {.Status = status, .Id = "game." + alias, .Name = name, .Alias = alias, .StatusForced = true};
  }

  // The scene must be loaded first, because the titles go into the catalog provider found in it.
  // The transition then runs with them in place.
  void LoadHub(const Titles& titles) {
    runtime::Scenes::Register("Shelf", hub::BuildShelfScene);
    runtime::Scenes::LoadNow("Shelf");
    Finder::FindOrThrow<ldg::catalog::CatalogProvider>().cachedProducts = titles;
    RunTransition();
  }

  // Looked up afresh on each call and throws when there is none, so no reference outlives a
  // reloaded scene here.
  static ldg::menus::LodgeMainMenu& Menu() { return Finder::FindOrThrow<ldg::menus::LodgeMainMenu>(); }
  static ldg::menus::LodgeMainNav& Nav() { return Finder::FindOrThrow<ldg::menus::LodgeMainNav>(); }
};
