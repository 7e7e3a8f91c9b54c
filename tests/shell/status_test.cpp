/*
 * Checks the signs that lie over the screens, namely the spinners and the disk and connectivity
 * icons, and the observer that reports a lost network. The With functions wrap a piece of work,
 * put a sign up for it and take it down when the work ends. Tests start such work, let simulated
 * time pass and then read the animators' Visible flag, the labels on screen and whether clicks or
 * pad input get through.
 */
#include "foundation/commands/decorator_commands.h"
#include "foundation/commands/wait_commands.h"
#include "foundation/text/l.h"
#include "input/context/context_creators.h"
#include "screen_test.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "shell/screens/kit.h"
#include "shell/screens/status_signs.h"
#include "shell/status/network_observer.h"
#include "shell/status/spinner.h"
#include "shell/status/status_icons.h"

namespace {

using namespace qiv::src::menus;
using hfi::core::commands::FallThroughCommand, hfi::core::commands::Wait;

class Lobby : public DialogRenderer {};

// Waits a frame first, so that the exception comes once the wrapped work is under way.
Routine ThrowLater() {
  co_yield NextFrame{};
  throw InvalidOperationException("Lost");
}

class StatusSigns : public ScreenTest {
 protected:
  StatusSigns() {
    Assemble([this] { signs = shell::BuildStatusSigns(theme::ScreenCanvas(*main, "Signs", 10)); });
    RunFrames();
  }

  static bool IsUp(const Ref<runtime::Animator>& sign) { return sign->GetBool("Visible"); }

  // The root of all the signs; a test destroys it to see wrapped work run without them.
  Ref<SceneObject> signs;
};

TEST_F(StatusSigns, TheBlockingSpinnerReplacesTheOtherAndStopsClicksOnlyWhileItRuns) {
  int clicks = 0;
  const auto button = theme::ScreenCanvas(*main, "Page").Primary("generic.ok");
  const Subscription counting = button->onClick.Subscribe([&] { ++clicks; });
  auto& spinner = Finder::Find<QivSpinner>();
  // Sixty seconds outlast this test, so this spinner can go away only because the blocking one
  // replaces it.
  Start(Make<ShowSpinner>(60, QivSpinner::Type::NonBlocking));
  RunTransition();
  Click(*button);
  EXPECT_TRUE(IsUp(spinner.NonBlockingAnimator));
  EXPECT_EQ(clicks, 1);

  // The work lasts one second. At 0.6 the click is swallowed and the count stays at 1; a second
  // later the click arrives, and the replaced spinner has not come back.
  Start(WithSpinner(Make<Wait>(1), QivSpinner::Type::Blocking));
  RunTransition();
  Click(*button);
  EXPECT_TRUE(Shown("One moment…"));
  EXPECT_EQ(clicks, 1);

  RunSeconds(1);
  Click(*button);
  EXPECT_FALSE(IsUp(spinner.NonBlockingAnimator));
  EXPECT_FALSE(Shown("One moment…"));
  EXPECT_EQ(clicks, 2);

  // Failing work must take the spinner down as well, and its failure must come through the
  // wrapper.
  const Failable failing = WithSpinner(Make<FallThroughCommand>(ErrorInfo(7)), QivSpinner::Type::Blocking);
  RunToEnd(failing);
  EXPECT_TRUE(failing->Status().Failed());
  EXPECT_FALSE(IsUp(spinner.Animator));
}

TEST_F(StatusSigns, TheBlockingSpinnerStaysUntilTheLastOfOverlappingWorkHasEnded) {
  const auto& spinner = Finder::Find<QivSpinner>();
  const Failable shorter = WithSpinner(Make<Wait>(1), QivSpinner::Type::Blocking);
  const Failable longer = WithSpinner(Make<Wait>(2), QivSpinner::Type::Blocking);
  Start(longer);
  Start(shorter);
  // At 1.5 seconds the one-second work is over but the two-second work still holds the spinner; at
  // 2.5 both are done. The longer one starts first, so a spinner that followed only the latest
  // start would go too early.
  RunSeconds(1.5);
  EXPECT_TRUE(shorter->Completed());
  EXPECT_TRUE(IsUp(spinner.Animator));
  RunSeconds(1);
  EXPECT_TRUE(longer->Completed());
  EXPECT_FALSE(IsUp(spinner.Animator));
}

TEST_F(StatusSigns, TheDiskIconStaysThreeSecondsUnlessThereIsNone) {
  // The work takes a single frame, so the icon's own minimum sets the length: still up at 2.9
  // seconds, gone by 3.5.
  const auto saving = WithDiskAccessIcon(WaitFrames(1));
  Start(saving);
  RunSeconds(2.9);
  EXPECT_TRUE(Shown("Saving"));
  EXPECT_FALSE(saving->Completed());
  RunTransition();
  EXPECT_FALSE(Shown("Saving"));
  EXPECT_TRUE(saving->Completed());

  DestroyImmediate(signs);
  // Without signs the wrappers must pass the work straight through, as 0.1 seconds leaves no room
  // for the three-second minimum.
  RunToEnd(WithConnectivityIcon(WithDiskAccessIcon(WaitFrames(1))), 0.1);
}

TEST_F(StatusSigns, TheConnectivityIconLetsGoOfInputHoweverTheWorkEnds) {
  auto& icon = Finder::Find<ConnectivityIcon>();
  // The work is run to its end, stopped halfway or dropped before it has started. In the last case
  // only the destruction of the routine can release the input.
  const std::vector<std::function<void(Routine)>> endings{
      [this](Routine work) { RunToEnd(work); },
      [this](Routine work) { Start(work).Stop(); },
      [](Routine /*dropped*/) {},
  };
  for (const auto& end : endings) {
    Routine work = WithConnectivityIcon(Make<Wait>(0.2));
    // Input is blocked as soon as the wrapper is called, before the work is started, so even a
    // dropped routine has something to undo.
    EXPECT_TRUE(icon.GamepadInputBlocker->Enabled());
    // Moved, so that no hold on the routine stays in this scope and dropping it really ends it.
    end(std::move(work));
    EXPECT_FALSE(icon.GamepadInputBlocker->Enabled());
    EXPECT_FALSE(IsUp(icon.Animator));
  }

  const auto throwing = WithConnectivityIcon(ThrowLater());
  RunToEnd(throwing);
  // The exception ends up in the log once and does not leave RunToEnd.
  EXPECT_EQ(log.TakeErrors().size(), 1);
  EXPECT_FALSE(icon.GamepadInputBlocker->Enabled());

  // Switched by hand, as a reconnection does: taking it down lets go of the input too.
  icon.GamepadInputBlocker->SetEnabled(true);
  icon.SetVisible(true);
  EXPECT_TRUE(IsUp(icon.Animator));
  icon.SetVisible(false);
  EXPECT_FALSE(IsUp(icon.Animator));
  EXPECT_FALSE(icon.GamepadInputBlocker->Enabled());
}

TEST_F(StatusSigns, ALostNetworkIsReportedOnceForEachShowing) {
  using enum runtime::NetworkReachability;
  Lobby& lobby = shell::Dialog<Lobby>(theme::ScreenCanvas(*main, "Pages"), theme::Page()).behaviour;
  lobby.sceneObject().AddComponent<boardgames::wicker::data::ManagedDataProvider>();
  int losses = 0;
  const Subscription counting =
      lobby.sceneObject().AddComponent<NetworkObserver>().OnDisconnect.Subscribe([&] { ++losses; });

  // Nothing watches while the dialog is hidden.
  RunToEnd(lobby.Show());
  RunToEnd(lobby.HideAndWait());
  device->reachability = NotReachable;
  RunTransition();
  EXPECT_EQ(losses, 0);
  // The network is back before the first showing, so that showing begins connected.
  device->reachability = ViaLocalAreaNetwork;

  for (int showing = 1; showing <= 2; ++showing) {
    RunToEnd(lobby.Show());
    // Each showing loses the network twice, yet the total grows by one: 1 after the first and 2
    // after the second. The second showing even opens with the network still down from the first.
    for (const auto network : {ViaLocalAreaNetwork, NotReachable, ViaLocalAreaNetwork, NotReachable}) {
      device->reachability = network;
      RunTransition();
    }
    EXPECT_EQ(losses, showing);
    EXPECT_TRUE(Shown(L::LT("rankedselect.errors.connectfailed")));
    RunToEnd(lobby.HideAndWait());
    RunFrames();
  }
}

}  // namespace
