#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "runtime/ui/label.h"
#include "runtime/ui/widgets/toggle.h"
#include "shell/vocabulary.h"
#include "storage/account/account_provider.h"

namespace ldg::menus {

/// What the main menu asks of the sign-in.
struct SignInHooks {
  using Action = std::function<void()>;

  Ref<DialogRenderer> form{};
  std::function<bool()> isLoggedIn = [] { return false; };
  /// Signs in with the remembered credentials, if the player wants that.
  Action silentLogin = [] {};
  /// Whether the services can be reached, as far as the app can tell without asking them.
  std::function<bool()> servicesAnswer = [] { return false; };
  /// Whether the app would see by itself that the services are back. A sign-in that they did not answer
  /// leaves no token for the platform's socket to try again with.
  std::function<bool()> watchesServices = [] { return true; };
  /// Whether the last sign-in has ended without signing anybody in.
  std::function<bool()> signInFailed = [] { return false; };
  /// These two keep the action until the form closes.
  std::function<void(Action)> whenCanceled = [](const Action&) {};
  std::function<void(Action)> whenFailed = [](const Action&) {};
};

/// A section that something else than the menu knows how to open.
struct OpenedSection {
  Ref<DialogRenderer> dialog{};
  std::function<void()> open = [] {};
};

/// The home dialog of the shelf scene, behind its navigation bar. Every choice closes what the one before
/// opened, so at most one section is open. The online sections wait for the network and lead through the
/// sign-in form.
class LodgeMainMenu : public DefaultDialogRenderer {
 public:
  void Event_GoToLogin() { HandleLogin(); }
  void Event_GoToNews();
  void Event_GoToPromos();
  void Event_GoToChatFriends(bool enabled);
  void Event_GoToFriendsList();
  void Event_HideFriendsList();
  void Event_GoToLobby();
  void Event_GotoGames();
  void Event_GoToCollection();
  void Event_HideOpenSections();

  /// Signs in, and then returns to the online section that is open, if one is.
  void HandleLogin();
  Routine CheckForConnectivity(Action onConnectionEstablished);

  Ref<runtime::ToggleGroup> toggleGroup;
  /// Is switched on when a sign-in is cancelled or fails.
  Ref<runtime::Toggle> defaultPromptToggle;
  Ref<runtime::Toggle> friendsToggle;
  Ref<SceneObject> loginButton;
  Ref<runtime::Label> usernameField;
  /// Shown while a choice waits for the network.
  Ref<SceneObject> errorText;
  int maxUsernameLength = 13;

  SignInHooks signIn;
  OpenedSection news;
  OpenedSection promos;
  Ref<DialogRenderer> lobby;
  Ref<DialogRenderer> chatView;
  Ref<DialogRenderer> friendsList;

 private:
  void Start() override;
  void Update() override;
  void updateUserName();
  /// A session that ends by itself takes the account with it, but not the player's sign-in: the name stays,
  /// and the remembered credentials sign in again once the services answer.
  void keepSignInThroughLoss(bool isInitialized);

  /// Closes the open sections. Without a network it answers false, and runs `retry` once there is one.
  bool beginOnlineChoice(Action retry);
  void beginOfflineChoice();
  void open(const OpenedSection& section);
  void openThroughLogin(const Ref<DialogRenderer>& section);
  void pushLoginForm(const Ref<DialogRenderer>& next);
  void logInWithOpenSection(const Ref<DialogRenderer>& section);
  /// Shown, but not yet visible: its show is waiting for the next frame.
  static bool isComingIn(const DialogRenderer& section);
  /// Hides a section that was closed while it was coming in, once it has, unless it was chosen again.
  Routine hideOnceShown(Ref<DialogRenderer> section);
  void registerLoginCancelAction();
  void returnToDefaultPrompt();

  std::string cachedScreenName;
  std::string cachedScreenNameID;
  std::vector<Ref<DialogRenderer>> openSections;
  Ref<hfi::core::account::AccountProvider> account;
  bool accountWasInitialized = false;
  bool nameWasShown = false;
  /// The account went with its session while the player was signed in, or the services could not sign in
  /// the remembered player.
  bool signInLost = false;
  std::optional<double> answeringSince;
  std::optional<double> lastSignInAgain;
  RoutineHandle checkConnectivity;
};

}  // namespace ldg::menus
