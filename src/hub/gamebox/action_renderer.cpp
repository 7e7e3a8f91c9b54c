/*
 * Carries out the press of a title's button and sets the button's caption. Event_DoAction and
 * dirtyUpdate ask the model the same two questions in the same order, internal first and then
 * owned and installed, so the caption matches the action. The press ends in a scene change, a
 * visit to the lobby or an opened store address.
 */
#include "hub/gamebox/action_renderer.h"

#include <algorithm>
#include <array>

#include "content/analytics/analytics_manager.h"
#include "content/analytics/hub_events.h"
#include "foundation/text/l.h"
#include "hub/menu/main_nav.h"
#include "runtime/core/unicode.h"
#include "runtime/ui/label.h"
#include "shell/app/app_commands.h"
#include "shell/scenes/change_scene.h"

namespace ldg::ui::gamebox {

namespace {

using qiv::analytics::AnalyticsManager;

struct Companion {
  // Compared with a lower-cased alias, so an entry with a capital letter here would never be
  // found.
  std::string_view alias;
  const char* analyticsName;
  const char* scene;
};

constexpr std::array<Companion, 5> kCompanions{{
    {"zephyr", "Zephyr", "Zephyr"},
    {"barrow", "Barrow", "barrow"},
    {"barrowadrift", "BarrowAdrift", "barrow_adrift"},
    {"barrowcrypts", "BarrowCrypts", "barrow_crypts"},
    {"tmd", "Tamarind", "Tamarind"},
}};

void OpenCompanion(const std::string& alias) {
  const auto companion = std::ranges::find(kCompanions, alias, &Companion::alias);
  // An internal title missing from the table does nothing: no launch is logged and no scene
  // changes.
  if (companion == kCompanions.end()) return;
  AnalyticsManager::LogAnalyticsMessage(
      std::make_shared<analytics::LDGAnalyticsLaunchOfflineGame>(companion->analyticsName));
  CommandUtil::Execute(Make<ChangeScene>(companion->scene, /*forced=*/true));
}

// The alias is taken by value because the routine can outlive the caller's local string.
Routine OpenLobbyWithCreate(std::string alias) {
  const Ref<menus::LodgeMainNav> nav = Finder::FindOrThrow<menus::LodgeMainNav>();
  nav->SimulateLobbyClick();
  // Without this hook the lobby click still happens, but no create step follows.
  if (nav->createGameOnceConnected) {
    co_yield nav->createGameOnceConnected(alias);
  }
}

void OpenStore(const std::string& address) {
  CommandUtil::Execute(Make<OpenURL>(address));
  AnalyticsManager::LogAnalyticsMessage(std::make_shared<analytics::LDGAnalyticsPurchaseGame>(address));
}

}  // namespace

void CatalogGameboxActionRenderer::Event_DoAction() {
  if (!Model()) return;
  const std::string alias = runtime::unicode::ToLower(Model()->Alias());
  if (Model()->Internal()) {
    OpenCompanion(alias);
  } else if (Model()->IsOwnedAndInstalled()) {
    CommandUtil::Execute(OpenLobbyWithCreate(alias));
  } else {
    OpenStore(Model()->StoreURL());
  }
}

void CatalogGameboxActionRenderer::dirtyUpdate() {
  const std::string& gameKey = Model()->IsOwnedAndInstalled() ? ownedActionKey : unownedActionKey;
  buttonText->SetText(L::LT(Model()->Internal() ? internalActionKey : gameKey));
}

}  // namespace ldg::ui::gamebox
