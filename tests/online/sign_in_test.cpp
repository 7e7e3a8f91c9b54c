/*
 * Takes the account dialogs through signing in, accepting the terms, creating an account, changing
 * or resetting a password and signing out, against the local account service. SignInTest builds
 * the dialogs on one canvas and notes in outcomes which of the form's callbacks ran. A typical
 * test calls OpenForm, which names destination as the dialog to go on to, then Submit, and then
 * waits for a notice, the terms or the login command. Remembered credentials, accepted terms and
 * the platform token carry over from one attempt to the next within a test, so tests set them up
 * before an attempt and check them after it.
 */
#include "online/account/input_rules.h"
#include "online/account/login_messages.h"
#include "online/account/password_dialogs.h"
#include "online/screens/account.h"
#include "online/social_test.h"
#include "runtime/ui/events/event_system.h"
#include "shell/screens/kit.h"

namespace {

using namespace qiv::src::menus;
using hfi::core::session::DisconnectReasons, hfi::core::session::SessionProvider;
using testing::AllOf, testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::IsEmpty,
    testing::Not, testing::SizeIs;

constexpr const char* kTokenPath = "/prod/account/v2/userpassauth";

TEST(InputRules, TellGoodInputFromBad) {
  using namespace online::InputRules;
  const auto expect = [](bool (*rule)(std::string_view), const std::vector<std::string>& good,
                         const std::vector<std::string>& bad) {
    EXPECT_THAT(good, testing::Each(testing::Truly(rule)));
    EXPECT_THAT(bad, testing::Each(testing::Not(testing::Truly(rule))));
  };
  // Blanks around an address are ignored. The rule wants something before an @, and after it a dot
  // with at least one character on either side. That character may itself be a dot, so "a@..c"
  // passes, while in "a.b@c" the dot stands on the wrong side.
  expect(IsEmail, {"a@b.c", " a@b.c ", "@@b.c", "a@..c"}, {"", "a@b", "a.b@c", "@b.c", "a@.c", "a@b."});
  // A password needs an upper-case letter, a lower-case letter and a digit, and has 8 to 63
  // characters: "Ab1" and 60 more make 63 and pass, 61 more make 64 and fail. "Ab1äöüß" has 7
  // characters but 11 bytes in UTF-8, so a plain count of bytes would not turn it away.
  expect(IsPassword, {"Abcdefg1", "Ab1" + std::string(60, 'x')},
         {"Abcdef1", "abcdefg1", "ABCDEFG1", "Abcdefgh", "Ab1" + std::string(61, 'x'), "Ab1äöüß"});
  // The code is the four digits after the last plus sign, so the name may contain a plus itself
  // but must not be empty.
  expect(IsNameWithFriendCode, {"name+1234", "a+b+1234"},
         {"name+123", "name+12345", "name1234", "+1234", "a+12x4"});
}

// Home is the dialog to fall back on, through its base class, and Destination marks that a login
// has led on.
struct Home : DefaultDialogRenderer {};
struct Destination : DialogRenderer {};

class SignInTest : public SocialTest {
 protected:
  SignInTest() {
    Build([this](theme::Box canvas) {
      home = shell::Dialog<Home>(canvas, theme::Bare()).behaviour;
      destination = shell::Dialog<Destination>(canvas, theme::Page()).behaviour;
      form = online::BuildLoginForm(canvas, "ldg");
      terms = online::BuildTerms(canvas);
      online::BuildResetPassword(canvas);
      online::BuildChangePassword(canvas);
      online::BuildLogOutConfirmation(canvas);
    });
    // The false keeps these actions registered when the form hides. With true they would be
    // one-shot actions, and later attempts would go unrecorded.
    form->RegisterPostLoginAction([this] { outcomes.emplace_back("signed in"); }, false);
    form->RegisterLoginCanceledAction([this] { outcomes.emplace_back("canceled"); }, false);
    form->RegisterLoginFailedAction([this] { outcomes.emplace_back("failed"); }, false);
  }

  // The form need not be visible afterwards: a player who has a session is passed on to
  // destination.
  void OpenForm() {
    DialogRenderer::Push(*form).ThenContinueTo(*destination);
    RunTransition();
  }

  // This only starts the login. The caller has to wait for its result, by AwaitLogin or by the
  // dialog that it expects.
  void Submit(const std::string& password) {
    form->emailInput->SetText(rook.email);
    form->passwordInput->SetText(password);
    form->Login();
  }

  /// The new account form, filled in with Rook's password.
  void FillInANewAccount(const std::string& email, const std::string& screenName) {
    form->ToNewAccountForm();
    form->emailInput->SetText(email);
    form->usernameInput->SetText(screenName);
    form->passwordInput->SetText(rook.password);
    form->retypePasswordInput->SetText(rook.password);
    // The form checks its fields as frames pass, so the submit button does not follow the new
    // texts until then.
    RunFrames();
  }

  void AwaitLogin() {
    // The command exists once a login has been started, so Submit, SilentLogin or the form's own
    // event has to come first.
    Await([this] { return form->CurrentLoginCommand()->Completed(); });
    RunTransition();
  }

  TestPlayer rook = services.Register("Rook");
  Ref<Home> home;
  Ref<Destination> destination;
  Ref<LoginForm> form;
  Ref<EulaRenderer> terms;
  std::vector<std::string> outcomes;
};

TEST_F(SignInTest, ALoginSetsUpTheAccountAndThenAsksForALiveMatch) {
  SignIn(rook);

  EXPECT_EQ(accounts->Account()->AccountID().ToString(), rook.accountID);
  EXPECT_EQ(online::RememberedPlayer::FullName(), rook.username);
  EXPECT_THAT(services.Requests("/platform/ProdLdg"), testing::Not(IsEmpty()));
  EXPECT_THAT(services.Requests("/prod/game/v1/checkforreconnectablelivegame?client=ldg"), SizeIs(1));
  // The score is posted without the sign-in waiting for it, so its request may still be on the way
  // here.
  Await([this] { return !services.Requests("/prod/scoreboard").empty(); });
  EXPECT_THAT(services.Requests("/prod/scoreboard")[0].target, EndsWith("event=install&delta=100"));
}

TEST_F(SignInTest, ATokenWithoutAUsableAccountIsAFailureAndIsNotKept) {
  services::Json token = rook.token;
  // Everything else in the token is genuine, so the failure comes from the account ID alone.
  token["accountID"] = "junk";
  services.Answer(kTokenPath, services::JsonResponse(token));
  const auto login = Make<QivLogin>(rook.email, rook.password, "ldg");
  RunToEnd(login);

  EXPECT_TRUE(login->Status().Failed());
  EXPECT_FALSE(PlatformProvider::Token());
  log.TakeErrors();
}

TEST_F(SignInTest, EachFailureHasItsMessageAndOnlyARefusalForgetsThePlayer) {
  constexpr int kNoAnswer = 0;
  struct Case {
    int status;
    std::string message;
    std::string key;
    bool forgets;
    /// Services that are away have not turned the player down.
    bool keepsSigningInByItself;
  };
  // A 403 is told apart by its message, where neither the capital in "Banned" nor a final full
  // stop matters. The 401 and 403 cases are refusals and wipe the remembered player; the others
  // leave the credentials and the automatic sign-in in place.
  const std::vector<Case> cases{
      {403, "Invalid username/password", "dialogmessages.login.errors.invalidlogin", true, false},
      {403, "Account is Banned", "prompt.login.banned", true, false},
      {403, "Account is banned.", "prompt.login.banned", true, false},
      {401, "", "dialogmessages.login.errors.upgradeclient", true, false},
      {503, "", "dialogmessages.login.errors.couldnotconnect", false, true},
      {500, "", "dialogmessages.login.errors.default", false, true},
      {kNoAnswer, "", "dialogmessages.login.errors.default", false, true},
  };
  // An account that is left from an earlier sign-in must not make a failure look like a success.
  SignIn(rook);
  // Rook is signed in already, and without this the form would pass straight on to destination
  // instead of asking.
  form->ToChangeUser();
  OpenForm();

  for (const Case& each : std::views::reverse(cases)) {
    SCOPED_TRACE(each.key);
    // A refusal in the pass before has wiped the remembered player, so each case saves it again to
    // have something to forget or to keep.
    online::RememberedPlayer::Save({rook.email, rook.password, "Rook", "0001"});
    // The dropped case sets no limit of one request, because the repeated request has to be lost
    // as well.
    if (each.status == kNoAnswer) {
      // A request that is cut short is sent once more.
      services.Drop(kTokenPath);
    } else {
      services.Answer(
          kTokenPath,
          services::JsonResponse({{"error", each.status}, {"message", each.message}}, each.status), 1);
    }
    Submit(rook.password);

    // The title is read while the notice is still up, since TakeNotice takes the dialog away and
    // returns just its message.
    auto& notice = Finder::FindOrThrow<ErrorDialog>();
    Await([&] { return notice.Visible(); });
    EXPECT_EQ(notice.title->VisibleText(), "Could not sign in");
    EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT(each.key));
    services.Recover();
    EXPECT_EQ(Prefs().RememberedUser.Get().empty(), each.forgets);
    // A refused password is not left to be typed after; one that could not be tried is kept for another go.
    EXPECT_EQ(form->passwordInput->Text().empty(), each.forgets);
    EXPECT_EQ(Prefs().RememberAutoLogin.Get(), each.keepsSigningInByItself);
    // Taking the list out empties it for the next case and shows that one attempt reports exactly
    // one failure.
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("failed"));
  }
  EXPECT_TRUE(form->Visible());
  EXPECT_FALSE(destination->Visible());
  EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("Got unexpected login failure: 500")));
}

TEST_F(SignInTest, AFailureCanLeadHome) {
  // With this flag set, the end of the error notice leads to the default dialog instead of back to
  // the form.
  form->returnToDefaultPostError = true;
  OpenForm();
  Submit("Wrong-pass-1");
  TakeNotice<ErrorDialog>();
  RunTransition();

  EXPECT_TRUE(home->Visible());
  EXPECT_FALSE(form->Visible());
  log.TakeErrors();
}

TEST_F(SignInTest, APlatformSocketThatNeverOpensStillLetsThePlayerIn) {
  // Without the terms in the way, the platform socket is the one thing that the login can be held
  // up by.
  form->loginRequiresEULA = false;
  services.Stall("/platform");
  OpenForm();
  Submit(rook.password);
  // The time is skipped after the socket's request has been made, so that it runs against the wait
  // for the socket and ends it.
  SkipAfterRequest("/platform", 31);
  AwaitLogin();

  EXPECT_TRUE(destination->Visible());
  EXPECT_FALSE(DialogRenderer::IsOpen<ErrorDialog>());
  EXPECT_FALSE(InputIsBlocked());
  EXPECT_EQ(online::RememberedPlayer::FullName(), rook.username);
}

TEST_F(SignInTest, DecliningTheTermsCancelsFailsAndForgets) {
  OpenForm();
  Submit(rook.password);
  Await([this] { return terms->Visible(); });
  RunTransition();
  // Accepting with no box ticked must do nothing, so the terms are still there to be declined with
  // Escape.
  terms->Event_AcceptTerms();
  RunTransition();
  ASSERT_TRUE(terms->Visible()) << "Nothing was ticked.";

  Press(KeyCode::Escape);
  // Declining comes after the password was accepted, so a token exists by now and has to be given
  // up. Both callbacks run, the cancellation before the failure.
  Await([] { return !PlatformProvider::Token(); });
  EXPECT_THAT(outcomes, ElementsAre("canceled", "failed"));
  EXPECT_EQ(Prefs().RememberedPassword.Get(), "");
  EXPECT_FALSE(destination->Visible());
  log.TakeErrors();
}

/// A window closed while the terms fade out still finds them accepted at the next start.
TEST_F(SignInTest, AcceptedTermsAreKeptAsSoonAsTheyAreAccepted) {
  OpenForm();
  Submit(rook.password);
  Await([this] { return terms->Visible(); });
  RunTransition();
  terms->acceptTerms->SetIsOn(true);
  terms->Event_AcceptTerms();
  // Two frames are fewer than the fade takes, so the preference is read while the dialog is still
  // on its way out.
  RunFrames(2);
  ASSERT_TRUE(terms->Visible()) << "The terms close over some frames.";
  EXPECT_TRUE(Prefs().AcceptedEULA.Get());

  RunTransition();
  EXPECT_THAT(outcomes, ElementsAre("signed in"));
  EXPECT_TRUE(destination->Visible());
}

/// Even on a phone, where the terms do not fit, the choices and Continue stand whole at the dialog's foot,
/// below the scrolled text, and stay there when the text is scrolled to its end.
TEST_F(SignInTest, OnAPhoneTheTermsScrollAboveTheirChoicesAndContinue) {
  device->PlayPhone();
  device->display.width = 2340;
  device->display.height = 1080;
  // The terms are shown directly, without a login behind them, since this test is about their
  // layout.
  Start(terms->ShowWithLoginRequirements(false));
  RunTransition();
  const auto& text = *terms->GetComponentInChildren<runtime::ScrollView>();
  const auto placed = [this] {
    std::vector<Rect> rects;
    for (const ISceneObject* control : std::initializer_list<const ISceneObject*>{
             &*terms->acceptTerms, &*terms->requestUpdates, &*terms->proceedWithRequirementsButton}) {
      rects.push_back(runtime::RectTransform::Of(control->sceneObject())->ScreenRect());
    }
    return rects;
  };
  const std::vector<Rect> controls = placed();
  const Rect screen(0, 0, 2340, 1080);
  const Rect view = text.ViewRect().ScreenRect();
  for (const Rect& control : controls) {
    EXPECT_TRUE(screen.Contains(control.Min()) && screen.Contains(control.Max()));
    // Screen coordinates grow upwards, so the top edge of each control must not be higher than the
    // bottom edge of the text's view.
    EXPECT_LE(control.Max().y, view.y);
  }

  Wheel(text, -40);
  RunFrames(10);
  // A position of 0 is the end of the text. If it all fitted, there would be nothing to scroll and
  // the comparison below would prove nothing.
  EXPECT_LT(text.VerticalNormalizedPosition(), 0.01F) << "The terms are longer than a phone's dialog.";
  const std::vector<Rect> scrolled = placed();
  for (std::size_t index = 0; index < controls.size(); ++index) {
    EXPECT_EQ(scrolled[index].Min(), controls[index].Min()) << index;
  }
}

TEST_F(SignInTest, ASilentSignInShowsNothingAndNeedsAcceptedTerms) {
  online::RememberedPlayer::Save({rook.email, rook.password, "Rook", "0001"});
  // The password is right but the terms were not accepted. A silent login may not ask, so it ends
  // without a dialog, gives up the token, forgets the player and reports to none of the callbacks.
  form->SilentLogin();
  AwaitLogin();
  EXPECT_FALSE(terms->Visible());
  EXPECT_FALSE(PlatformProvider::Token());
  EXPECT_EQ(Prefs().RememberedUser.Get(), "");
  EXPECT_THAT(outcomes, IsEmpty());
  // One more request on the token path follows after the command has completed. It is awaited so
  // that it does not run into the second attempt.
  Await([this] { return services.Requests(kTokenPath).size() == 2; });
  RunTransition();
  log.TakeErrors();

  Prefs().AcceptedEULA.Set(true);
  online::RememberedPlayer::Save({rook.email, rook.password, "Rook", "0001"});
  form->SilentLogin();
  // The form is pushed while the silent login is still running. It has to go on with that login's
  // result, and the single outcome shows that the callback ran once.
  DialogRenderer::Push(*form).ThenContinueTo(*destination);
  Await([this] { return destination->Visible() || form->Visible(); });
  RunTransition();
  EXPECT_FALSE(form->Visible());
  EXPECT_THAT(outcomes, ElementsAre("signed in"));
}

TEST_F(SignInTest, APlayerWithASessionPassesThroughUnlessChangingUser) {
  SignIn(rook);
  session->InitializeWithClient("Ldg");
  OpenForm();
  // Waiting for either dialog makes a form that wrongly opens fail the next expectation rather
  // than time out here.
  Await([this] { return destination->Visible() || form->Visible(); });
  EXPECT_FALSE(form->Visible());

  // Changing the user overrides the session: the same push now stops at the form, with the
  // remembered address left out.
  form->ToChangeUser();
  OpenForm();
  EXPECT_TRUE(Shown(L::LT("login.title.change.user")));
  EXPECT_EQ(form->emailInput->Text(), "");
}

TEST_F(SignInTest, HidingDropsOneShotActionsAndAMemberCountsOnce) {
  struct Counter : Component {
    void Count() { ++count; }
    int count = 0;
  };
  auto& lasting = Spawn<Counter>();
  auto& oneShot = Spawn<Counter>();
  // An object and its method can be compared with those registered before, so the second
  // registration is recognised as the same action and adds no second call.
  form->RegisterLoginCanceledAction({&lasting, &Counter::Count}, false);
  form->RegisterLoginCanceledAction({&lasting, &Counter::Count}, false);
  form->RegisterLoginCanceledAction({&oneShot, &Counter::Count}, true);
  form->Event_CancelLogin();
  form->Event_CancelLogin();
  form->RegisterLoginCanceledAction({&oneShot, &Counter::Count}, true);
  form->Hide();
  RunTransition();
  form->Event_CancelLogin();

  // The lasting action counts all three cancellations. The one-shot action counts the first, is
  // gone by the second, and its new registration is dropped by Hide before the third.
  EXPECT_EQ(lasting.count, 3);
  EXPECT_EQ(oneShot.count, 1);
}

TEST_F(SignInTest, TheNewAccountFormSaysWhatIsWrongAndWhyTheServiceRefused) {
  OpenForm();
  form->ToNewAccountForm();
  // The button is checked before the new text goes in, so each call also confirms that the fields
  // as the previous call left them were not enough to register.
  const auto hintAfter = [this](const Ref<runtime::InputField>& field, const std::string& text) {
    EXPECT_FALSE(form->registerButton->IsInteractable());
    field->SetText(text);
    RunFrames();
    return form->errorField->Text();
  };
  EXPECT_EQ(hintAfter(form->emailInput, "rook@"), L::LT("login.error.invalidEmail"));
  EXPECT_EQ(hintAfter(form->emailInput, rook.email), L::LT("login.error.invalidPassword"));
  // The password is still empty here, which by itself gives the hint of the line before. Once the
  // second field is filled in, the mismatch is reported first.
  EXPECT_EQ(hintAfter(form->retypePasswordInput, "Abcdefg1"), L::LT("login.error.passwordMismatch"));
  EXPECT_EQ(form->errorField->GetColor(), theme::kLodge.bad);
  EXPECT_EQ(hintAfter(form->passwordInput, "Abcdefg1"), "");
  // The missing name gives no hint, yet the button is still disabled when this call begins. The
  // name is the last thing that the form waits for.
  EXPECT_EQ(hintAfter(form->usernameInput, "Second"), "");

  form->Event_LoginOrRegister();
  EXPECT_THAT(TakeNotice<ErrorDialog>(), EndsWith(L::LT("account.error.emailTaken")));

  using online::LoginMessages::TextOfRegistrationFailure;
  // The reason may arrive as a bare JSON string or as the message of an object, and both must lead
  // to the same text.
  for (const char* reason : {R"("account.error.email")", R"({"message":"account.error.email"})"}) {
    EXPECT_THAT(TextOfRegistrationFailure({.Code = 400, .LocKey = reason}),
                EndsWith(L::LT("account.error.email")));
  }
  EXPECT_EQ(TextOfRegistrationFailure({.Code = 503}), L::LT("dialogmessages.registration.authunavailable"));

  // The fields that hiding empties are not found wrong while the form fades out.
  form->Hide();
  // A frame has to pass with the emptied fields while the form is still visible, as that is when a
  // check could wrongly report them.
  RunFrames();
  ASSERT_TRUE(form->Visible());
  EXPECT_EQ(form->errorField->Text(), "");
  EXPECT_FALSE(form->invalidPasswordIcon->ActiveSelf());
}

TEST_F(SignInTest, AnAccountThatTheServiceNeverConfirmedMayHaveBeenMadeSoTheFormTurnsToSigningIn) {
  constexpr const char* kCreatePath = "/prod/account/v2/createaccount";
  struct Loss {
    const char* name;
    std::function<void()> fault;
    /// Past the form's time limit, for a request that is held.
    double wait = 0;
  };
  // Rook's account exists: to the form, it is the one that the lost answer would have confirmed.
  const std::vector<Loss> losses{
      {"cut short", [this] { services.Drop(kCreatePath); }},
      {"a gateway's page", [this] { services.Answer(kCreatePath, services::TextResponse("<html>", 502)); }},
      {"held", [this] { services.Stall(kCreatePath); }, 31},
  };
  for (const Loss& loss : losses) {
    SCOPED_TRACE(loss.name);
    // From the second pass on, the form is still open in its sign-in state, so it is closed first
    // and each loss starts from a newly opened one.
    if (form->Visible()) {
      form->Hide();
      RunTransition();
    }
    OpenForm();
    FillInANewAccount(rook.email, "Rook");
    loss.fault();
    form->Event_LoginOrRegister();
    // A held request ends by the form's time limit, so the time is skipped once the request is
    // out. The other two losses end by themselves.
    if (loss.wait > 0) {
      SkipAfterRequest(kCreatePath, loss.wait);
    }
    EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT("dialogmessages.registration.unanswered"));
    services.Recover();
    // The address and password stay, the name is emptied and the registration's submit control is
    // off, so the player can sign in without typing anything again.
    EXPECT_EQ(form->emailInput->Text(), rook.email);
    EXPECT_EQ(form->passwordInput->Text(), rook.password);
    EXPECT_EQ(form->usernameInput->Text(), "");
    EXPECT_FALSE(form->registrationFormSubmit->Enabled());
  }
  log.TakeErrors();

  form->loginRequiresEULA = false;
  RunFrames();
  // The same event that registered in the loop now signs in, because the form has changed its
  // mode. With the terms switched off, it leads straight to destination.
  form->Event_LoginOrRegister();
  AwaitLogin();
  EXPECT_TRUE(destination->Visible());
  EXPECT_EQ(accounts->Account()->AccountID().ToString(), rook.accountID);
}

TEST_F(SignInTest, ASignUpThatNeverReachedTheServiceMadeNoAccountAndTheFormStays) {
  OpenForm();
  FillInANewAccount("wren@example.test", "Wren");
  // With the server stopped no connection is made, so the account cannot exist. That is why the
  // form keeps its mode and all that was typed, unlike after an answer that was lost on the way.
  services.Stop();
  form->Event_LoginOrRegister();
  EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT("dialogmessages.registration.authunavailable"));
  services.Start();
  EXPECT_EQ(form->emailInput->Text(), "wren@example.test");
  EXPECT_EQ(form->usernameInput->Text(), "Wren");
  EXPECT_TRUE(form->registrationFormSubmit->Enabled());
  EXPECT_TRUE(form->registerButton->IsInteractable());
  log.TakeErrors();
}

TEST_F(SignInTest, SigningOutKeepsOnlyTheAddress) {
  SignIn(rook);
  DialogRenderer::Push<LogOutConfirmation>().LogOut();

  EXPECT_FALSE(PlatformProvider::Token());
  EXPECT_FALSE(accounts->Initialized());
  EXPECT_FALSE(Prefs().RememberAutoLogin.Get());
  OpenForm();
  EXPECT_EQ(form->emailInput->Text(), rook.email);
  EXPECT_EQ(form->passwordInput->Text(), "");
}

TEST_F(SignInTest, SigningInAsAnotherPlayerTakesTheFirstOneOfflineEvenInVain) {
  const TestPlayer wren = services.Register("Wren");
  services.Befriend(rook, wren);
  SignIn(rook);
  // Rook's friends must have arrived first, or the empty list at the end would prove nothing.
  Await([this] { return !provider->Friends().All().empty(); });

  // The wrong password makes this login fail, and Rook must be offline nevertheless: his
  // connection is ended for the attempt, not for its success.
  RunToEnd(Make<QivLogin>(wren.email, "Wrong1234", "ldg"));
  EXPECT_FALSE(provider->Connecting());
  EXPECT_THAT(provider->Friends().All(), IsEmpty());
  log.TakeErrors();
}

TEST_F(SignInTest, SigningInAsAnotherPlayerEndsTheFirstOnesLobbySessionEvenInVain) {
  const TestPlayer wren = services.Register("Wren");
  std::vector<DisconnectReasons> endings;
  // The accounts object serves as the listener's owner, under which the listener is removed again
  // at the end.
  session->AddListener<SessionProvider::Disconnected>(
      &*accounts, [&](const SessionProvider::Disconnected& event) { endings.push_back(event.reason); });
  SignIn(rook);
  Connect();

  RunToEnd(Make<QivLogin>(wren.email, "Wrong1234", "ldg"));
  EXPECT_FALSE(session->Initialized());
  EXPECT_FALSE(session->Connecting());
  EXPECT_THAT(endings, ElementsAre(DisconnectReasons::Logout));
  // The listener holds a reference to endings, a local of this test, so it has to go before the
  // test body ends.
  session->RemoveListeners(&*accounts);
  log.TakeErrors();
}

TEST_F(SignInTest, TheFormStartsAtTheFirstFieldLeftToType) {
  const auto selected = [] { return runtime::EventSystem::Current()->SelectedObject(); };
  OpenForm();
  EXPECT_EQ(selected().Get(), &form->emailInput->sceneObject());
  form->Hide();
  RunTransition();

  // Signing in and out leaves the address remembered, so the form now opens with it filled in and
  // the password is the first field left to type.
  SignIn(rook);
  DialogRenderer::Push<LogOutConfirmation>().LogOut();
  OpenForm();
  EXPECT_EQ(selected().Get(), &form->passwordInput->sceneObject());

  // A click on the other mode's button leaves nothing selected, unless the form hands the typing on.
  Click(Shown(L::LT("login.toNewAccount")));
  RunTransition();
  EXPECT_EQ(selected().Get(), &form->emailInput->sceneObject());
  EXPECT_TRUE(form->emailInput->IsFocused());
  Click(Shown(L::LT("login.toLogin")));
  RunTransition();
  EXPECT_EQ(selected().Get(), &form->passwordInput->sceneObject());
}

TEST_F(SignInTest, APasswordChangeIsRememberedOnlyWhenItSucceeds) {
  SignIn(rook);
  auto& dialog = DialogRenderer::Push<ChangePasswordDialog>();
  RunTransition();
  const auto change = [&](const std::string& from, const std::string& to) {
    dialog.oldPassword->SetText(from);
    dialog.password1->SetText(to);
    dialog.password2->SetText(to);
    dialog.ChangePassword();
  };

  // The method is called directly although the button is disabled, so it has to check the password
  // rules itself and say what is wrong.
  change(rook.password, "short");
  EXPECT_FALSE(dialog.button->IsInteractable());
  EXPECT_THAT(TakeNotice<ErrorDialog>(), EndsWith(L::LT("dialogmessages.passwordpolicy")));
  change("Wrong-pass-1", "Brand-new-1");
  // The dialog asks for no address, so its refusal names none.
  const std::string refusal = TakeNotice<ErrorDialog>();
  EXPECT_EQ(refusal, L::LT("dialogmessages.login.errors.invalidlogin"));
  EXPECT_THAT(refusal, Not(HasSubstr("e-mail")));
  services.Answer("/prod/account", services::TextResponse("<html>", 502), 1);
  change(rook.password, "Brand-new-1");
  // A gateway's page is no answer of the service, which may have taken the change all the same.
  EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT("dialogmessages.changepassword.unanswered"));
  // Three attempts have failed by now: one by the rules, one refused and one without a proper
  // answer. The remembered password must still be the old one, or the next automatic sign-in would
  // fail.
  EXPECT_EQ(Prefs().RememberedPassword.Get(), rook.password);
  log.TakeErrors();

  // The old password is accepted here, which shows that none of the attempts before has changed
  // it.
  change(rook.password, "Brand-new-1");
  EXPECT_TRUE(dialog.button->IsInteractable());
  EXPECT_EQ(TakeNotice<OkDialog>(), L::LT("dialogmessages.changepassword.success"));
  EXPECT_EQ(Prefs().RememberedPassword.Get(), "Brand-new-1");
  Await([this] { return home->Visible(); });
}

TEST_F(SignInTest, DownFromTheCurrentPasswordLeadsToTheNewOne) {
  DialogRenderer::Push<ChangePasswordDialog>();
  RunTransition();
  // Each field is named after the entry that holds it.
  const auto selected = [] {
    const Ref<SceneObject> object = runtime::EventSystem::Current()->SelectedObject();
    return object && object->Parent() ? object->Parent()->Name() : "";
  };
  // The pad's first press only wakes it, and nothing lies above the current password.
  Press(KeyCode::PadUp);
  Press(KeyCode::PadUp);
  ASSERT_EQ(selected(), "Old");

  // The new password's two fields leave a gap straight below the middle of the current one.
  Press(KeyCode::PadDown);
  EXPECT_EQ(selected(), "New");
  Press(KeyCode::PadRight);
  EXPECT_EQ(selected(), "Again");
}

TEST_F(SignInTest, AForgottenPasswordIsAskedForWithTheEscapedAddress) {
  OpenForm();
  // A bare plus sign in a query can be read as a blank, so it has to be sent as %2B, and the @ as
  // %40. The address is typed into the login form, and the reset dialog takes it over from there.
  form->emailInput->SetText("a+b@example.test");
  Click(Shown(L::LT("login.forgotPassword")));
  RunTransition();
  Click(Shown(L::LT("resetpassword.send")));

  EXPECT_EQ(TakeNotice<OkDialog>(), L::LT("dialogmessages.resetpassword.info"));
  Await([this] {
    return !services.Requests("/prod/account/v2/recoverpassword?username=a%2Bb%40example.test").empty();
  });
  EXPECT_TRUE(form->Visible());
}

TEST_F(SignInTest, WithThePadInUseTheResetButtonKeepsItsStateWhateverIsTyped) {
  OpenForm();
  // This is no address, so the reset dialog opens with its button disabled, which is the state to
  // be kept.
  form->emailInput->SetText("nobody");
  Click(Shown(L::LT("login.forgotPassword")));
  RunTransition();
  const Ref<runtime::Button> send = Finder::FindOrThrow<ResetPasswordDialog>().resetPassword;
  ASSERT_FALSE(send->IsInteractable());

  // The press puts the pad in use. From here on a valid address must not enable the button,
  // although it would with the pointer.
  Press(KeyCode::PadDown);
  Finder::FindOrThrow<ResetPasswordDialog>().SetEmail("rook@example.test");
  RunFrames(2);
  EXPECT_FALSE(send->IsInteractable());
  // A click brings the pointer back into use, and the button then follows the address that was set
  // before.
  Click(Finder::FindOrThrow<ResetPasswordDialog>().email);
  RunFrames(2);
  EXPECT_TRUE(send->IsInteractable());
}

}  // namespace
