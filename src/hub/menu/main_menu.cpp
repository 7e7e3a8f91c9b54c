#include "hub/menu/main_menu.h"

#include <algorithm>

#include "content/analytics/analytics_manager.h"
#include "engine/app/client_version.h"
#include "engine/app/hfi_application.h"
#include "foundation/util/string_util.h"
#include "hub/menu/games_menu.h"
#include "hub/widgets/account_widgets.h"
#include "runtime/animation/animator.h"
#include "storage/settings/prefs.h"

namespace ldg::menus {

namespace {

namespace HFIApplication = hfi::core::Engine::HFI::HFIApplication;

void LogCollectionView(const char* view) {
  using namespace qiv::analytics;
  AnalyticsManager::LogAnalyticsMessage(std::make_shared<BaseAnalyticsMessage>(
      "CollectionViewChanged", JsonValue{{"device_id", hfi::core::device::DeviceUniqueIdentifier::ID()},
                                         {"client_platform", ToString(HFIApplication::platform())},
                                         {"client_version", ClientVersion::Version()},
                                         {"collection_view", view}}));
}

}  // namespace

void LodgeMainMenu::Start() {
  SetTop(this);
  // A remembered player who signed out is not signed in again by itself, and needs the button as much as a
  // new one does.
  loginButton->SetActive(Prefs().RememberedUser.Get().empty() || !Prefs().RememberAutoLogin.Get());
  signIn.silentLogin();
  usernameField->SetText("");
  account = hfi::core::account::AccountProvider::Find();
  errorText->SetActive(false);
}

void LodgeMainMenu::Update() {
  const bool isInitialized = account && account->Initialized();
  keepSignInThroughLoss(isInitialized);
  accountWasInitialized = isInitialized;

  const bool isShown = isInitialized || signInLost;
  std::string name;
  std::string id;
  if (isShown) {
    name = Utils::StringUtil::Ellipsify(Prefs().RememberedScreenname.Get(), maxUsernameLength, "...");
    id = Prefs().RememberedScreennameID.Get();
  }
  // A remembered player whom the services turned down at the start signs in here again.
  if (!isShown && !loginButton->ActiveSelf() && signIn.signInFailed()) {
    loginButton->SetActive(true);
  }
  if (isShown == nameWasShown && name == cachedScreenName && id == cachedScreenNameID) return;
  nameWasShown = isShown;
  cachedScreenName = name;
  cachedScreenNameID = id;
  updateUserName();
}

void LodgeMainMenu::keepSignInThroughLoss(bool isInitialized) {
  // Signing out, and a sign-in that is turned down, end signing in by itself: then the player is signed out.
  const double now = Time::RealtimeSinceStartup();
  if (isInitialized || !Prefs().RememberAutoLogin.Get()) {
    signInLost = false;
  } else if (accountWasInitialized) {
    signInLost = true;
  } else if (!signInLost && signIn.signInFailed()) {
    // Services that were away, as the app started or since, have not turned the player down: signing in by
    // itself is still on, and tries again later.
    signInLost = true;
    lastSignInAgain = now;
  }
  // The socket that went down with the services may still read as open for a moment, when a sign-in would
  // only fail and wait for the next try.
  constexpr double kSteadySeconds = 3;
  // Where only the lobby is away, each sign-in opens a session that soon ends again; where nothing watches
  // the services, each may find them still away.
  constexpr double kRetrySeconds = 60;
  // Where nothing would see the services come back, only signing in now and then finds out.
  const bool isBlind = signInLost && !signIn.watchesServices();
  if (!signInLost || (!isBlind && !signIn.servicesAnswer())) {
    answeringSince.reset();
    return;
  }
  if (!answeringSince) answeringSince = now;
  const bool isSteady = isBlind || now - *answeringSince >= kSteadySeconds;
  if (!isSteady || (lastSignInAgain && now - *lastSignInAgain < kRetrySeconds)) {
    return;
  }
  lastSignInAgain = now;
  signIn.silentLogin();
}

void LodgeMainMenu::updateUserName() {
  usernameField->SetLiteralText(ui::FullScreenName(cachedScreenName, cachedScreenNameID));
  loginButton->SetActive(cachedScreenName.empty());
}

void LodgeMainMenu::Event_GoToNews() {
  if (beginOnlineChoice([this] { Event_GoToNews(); })) {
    open(news);
  }
}

void LodgeMainMenu::Event_GoToPromos() {
  beginOfflineChoice();
  open(promos);
}

void LodgeMainMenu::Event_GoToChatFriends(bool enabled) {
  if (!beginOnlineChoice([this, enabled] { Event_GoToChatFriends(enabled); })) return;
  if (!enabled && chatView && chatView->Visible()) {
    registerLoginCancelAction();
    chatView->Hide();
    openSections = {signIn.form, chatView};
  } else {
    openThroughLogin(chatView);
  }
}

void LodgeMainMenu::Event_GoToFriendsList() {
  signIn.whenCanceled([toggle = friendsToggle] {
    if (!toggle) return;
    toggle->SetIsOn(false);
  });
  pushLoginForm(friendsList);
}

void LodgeMainMenu::Event_HideFriendsList() {
  if (friendsList) {
    friendsList->Hide();
  }
}

void LodgeMainMenu::Event_GoToLobby() {
  if (beginOnlineChoice([this] { Event_GoToLobby(); })) {
    openThroughLogin(lobby);
  }
}

void LodgeMainMenu::Event_GotoGames() {
  beginOfflineChoice();
  openSections.emplace_back(Push<LodgeGamesMenu>());
  LogCollectionView("games");
}

void LodgeMainMenu::Event_GoToCollection() {
  beginOfflineChoice();
  LogCollectionView("collection");
}

void LodgeMainMenu::Event_HideOpenSections() {
  std::exchange(checkConnectivity, {}).Stop();
  for (const Ref<DialogRenderer>& section : std::exchange(openSections, {})) {
    if (!section) continue;
    if (section->Visible()) {
      section->Hide();
    } else if (isComingIn(*section)) {
      // A hide now would lose to the show under way, and leave the section open behind the next choice.
      StartRoutine(hideOnceShown(section));
    }
  }
}

bool LodgeMainMenu::isComingIn(const DialogRenderer& section) {
  return section.animator && section.animator->sceneObject().ActiveSelf() && !section.Visible();
}

Routine LodgeMainMenu::hideOnceShown(Ref<DialogRenderer> section) {
  while (section && isComingIn(*section)) {
    co_yield NextFrame();
  }
  if (section && section->Visible() && std::ranges::count(openSections, section) == 0) {
    section->Hide();
  }
}

void LodgeMainMenu::HandleLogin() {
  for (const Ref<DialogRenderer>& section : {lobby, chatView}) {
    if (section && std::ranges::count(openSections, section) > 0) {
      logInWithOpenSection(section);
      return;
    }
  }
  pushLoginForm(nullptr);
}

Routine LodgeMainMenu::CheckForConnectivity(Action onConnectionEstablished) {
  while (!HFIApplication::NetworkAvailable()) {
    co_yield NextFrame();
  }
  onConnectionEstablished();
}

bool LodgeMainMenu::beginOnlineChoice(Action retry) {
  Event_HideOpenSections();
  const bool isOnline = HFIApplication::NetworkAvailable();
  errorText->SetActive(!isOnline);
  if (!isOnline) {
    checkConnectivity = StartRoutine(CheckForConnectivity(std::move(retry)));
  }
  return isOnline;
}

void LodgeMainMenu::beginOfflineChoice() {
  errorText->SetActive(false);
  Event_HideOpenSections();
}

void LodgeMainMenu::open(const OpenedSection& section) {
  section.open();
  openSections.push_back(section.dialog);
}

void LodgeMainMenu::openThroughLogin(const Ref<DialogRenderer>& section) {
  registerLoginCancelAction();
  pushLoginForm(section);
  openSections.insert(openSections.end(), {signIn.form, section});
}

void LodgeMainMenu::pushLoginForm(const Ref<DialogRenderer>& next) {
  if (!signIn.form) return;
  Push(*signIn.form).SetContinueTo(next);
}

void LodgeMainMenu::logInWithOpenSection(const Ref<DialogRenderer>& section) {
  signIn.whenFailed([self = Ref(this), section] {
    if (!self) return;
    section->Hide();
    std::erase(self->openSections, section);
    self->returnToDefaultPrompt();
  });
  pushLoginForm(section);
}

void LodgeMainMenu::registerLoginCancelAction() {
  if (signIn.isLoggedIn()) return;
  signIn.whenCanceled([self = Ref(this)] {
    if (!self) return;
    self->returnToDefaultPrompt();
  });
}

void LodgeMainMenu::returnToDefaultPrompt() {
  toggleGroup->SetAllTogglesOff();
  defaultPromptToggle->SetIsOn(true);
}

}  // namespace ldg::menus
