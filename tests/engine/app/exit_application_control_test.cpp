#include "engine/app/exit_application_control.h"

#include "foundation/commands/command_executor.h"
#include "support/runtime_test.h"

namespace hfi::core::client {
namespace {

namespace Application = runtime::Application;
using testing::ElementsAre;
using testing::SizeIs;

Routine FailAfter(int frames) {
  co_yield WaitFrames(frames);
  throw FormatException("while running");
}

struct Blocker : Component, IBlockingApplicationQuitHandler {
  explicit Blocker(std::function<Routine()> work) : work(std::move(work)) {}
  std::shared_ptr<commands::Command> HandleBlockingApplicationQuit() override {
    return commands::AsCommand(work());
  }
  std::function<Routine()> work;
};

struct Listener : Component, IApplicationQuitHandler {
  void HandleApplicationQuit() override {
    ++told;
    if (fails) throw FormatException("when told");
  }
  int told = 0;
  bool fails = false;
};

struct Doorman : Component, endorsement::IRequestHandler<ExitApplicationRequest> {
  Routine Handle(std::shared_ptr<ExitApplicationRequest> request) override {
    ++asked;
    co_yield NextFrame();
    if (denies) {
      request->Deny();
    }
  }
  int asked = 0;
  bool denies = true;
};

class ExitTest : public RuntimeTest {
 protected:
  ExitTest() { SpawnService<commands::CommandExecutor>(); }
  ExitApplicationControl& control = SpawnService<ExitApplicationControl>();
};

TEST_F(ExitTest, TheQuitWaitsForTheSlowestHandlerAndASecondCloseStartsNothing) {
  Spawn<Blocker>([] { return WaitFrames(1); });
  Spawn<Blocker>([] { return WaitFrames(3); });
  const auto& active = Spawn<Listener>();
  const auto& inactive = Spawn<Listener>();
  inactive.sceneObject().SetActive(false);

  Application::Quit();
  RunFrames(2);
  Application::Quit();
  EXPECT_FALSE(Application::HasQuit());
  EXPECT_EQ(active.told, 0);

  RunFrames(2);
  EXPECT_TRUE(Application::HasQuit());
  EXPECT_EQ(active.told, 1);
  EXPECT_EQ(inactive.told, 0);
  EXPECT_THAT(log.Lines(),
              ElementsAre("ExitApplicationControl.RequestQuit", "ExitApplicationControl.requestQuit",
                          "ExitApplicationControl.safeQuit"));
}

TEST_F(ExitTest, WithNothingToWaitForItQuitsAtOnce) {
  const auto& listener = Spawn<Listener>();
  Application::Quit();
  EXPECT_TRUE(Application::HasQuit());
  EXPECT_EQ(listener.told, 1);
}

TEST_F(ExitTest, FailingHandlersAreLoggedAndDoNotKeepTheAppOpen) {
  Spawn<Blocker>([]() -> Routine { throw FormatException("when asked"); });
  Spawn<Blocker>([] { return FailAfter(0); });
  Spawn<Blocker>([] { return FailAfter(2); });
  Spawn<Listener>().fails = true;
  const auto& last = Spawn<Listener>();

  Application::Quit();
  ASSERT_TRUE(RunUntil(Application::HasQuit));
  EXPECT_EQ(last.told, 1);
  EXPECT_THAT(log.TakeErrors(), SizeIs(4));
}

TEST_F(ExitTest, ADenialEndsTheEndorsementAndTheNextRequestAsksAgain) {
  auto& endorser = SpawnService<endorsement::SubscribableEndorser<ExitApplicationRequest>>();
  auto& first = Spawn<Doorman>();
  auto& second = Spawn<Doorman>();
  second.denies = false;
  for (Doorman* doorman : {&first, &second, &first}) {
    endorser.Subscribe(doorman);
  }

  Application::Quit();
  RunFrames(5);
  EXPECT_FALSE(Application::HasQuit());
  EXPECT_EQ(second.asked, 0);

  first.denies = false;
  Application::Quit();
  ASSERT_TRUE(RunUntil(Application::HasQuit));
  EXPECT_EQ(first.asked, 2);
  EXPECT_EQ(second.asked, 1);
}

TEST_F(ExitTest, AForcedQuitDuringAnotherTellsTheHandlersOnce) {
  Spawn<Blocker>([] { return WaitFrames(2); });
  const auto& listener = Spawn<Listener>();
  Application::Quit();
  ExitApplicationControl::GlobalForceQuit();
  RunFrames(5);
  EXPECT_TRUE(Application::HasQuit());
  EXPECT_EQ(listener.told, 1);
}

TEST_F(ExitTest, QuitImmediatelySkipsTheSequence) {
  control.quitImmediately = true;
  Application::Quit();
  EXPECT_TRUE(Application::HasQuit());
  EXPECT_THAT(log.Lines(), ElementsAre());
}

TEST_F(ExitTest, WithoutAControlAForcedQuitIsDirect) {
  DestroyImmediate(control);
  const auto& listener = Spawn<Listener>();
  ExitApplicationControl::GlobalForceQuit();
  EXPECT_TRUE(Application::HasQuit());
  EXPECT_EQ(listener.told, 0);
}

}  // namespace
}  // namespace hfi::core::client
