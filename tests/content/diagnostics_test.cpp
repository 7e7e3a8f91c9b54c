/*
 * Covers two ways of seeing what the app is doing: the reporter, which passes logged errors to
 * handlers, and the on-screen display of frame rate, memory and system details. Errors may be
 * logged on any thread, but they reach the handlers when a frame runs, so the tests run frames
 * before they look at the recorder. The display tests press keys or place fingers and then read
 * the labels.
 */
#include <thread>

#include "content/diagnostics/client_error_reporter.h"
#include "content/diagnostics/diagnostics_display.h"
#include "content/diagnostics/engine_logger.h"
#include "content/web/network_status_provider.h"
#include "foundation/commands/small_commands.h"
#include "foundation/vocabulary.h"
#include "runtime/core/format.h"
#include "runtime/device/application.h"
#include "support/ui_test.h"

namespace {

using namespace hfi::core::diagnostics;
using namespace hfi::core::networking;
using runtime::LogType;
using testing::ElementsAre, testing::HasSubstr, testing::SizeIs, testing::StartsWith;

// Keeps the messages but just the latest context. The message "poison" throws before anything is
// recorded, which stands for a handler that breaks.
struct ReportRecorder : Object, IClientErrorHandler {
  void HandleError(const std::string& message, const std::string&,
                   const std::string& additionalInfo) override {
    if (message == "poison") throw InvalidOperationException("handler failed");
    messages.push_back(message);
    context = additionalInfo;
  }

  std::vector<std::string> messages;
  std::string context;
};

struct SteadyConnection : INetworkStatusSource {
  std::uint64_t Version() const override { return 1; }
  NetworkHealth Health() const override { return NetworkHealth::Good; }
  int LantecyAverage() const override { return 42; }
  bool Initialized() const override { return true; }
};

class ErrorReporterTest : public RuntimeTest {
 protected:
  ErrorReporterTest() {
    reporter.RegisterErrorHandler(reports);
    // The same handler is registered twice on purpose; the counts in the tests show that it still
    // gets an error once.
    reporter.RegisterErrorHandler(reports);
    RunFrames();
  }

  void TearDown() override {
    // These tests log errors deliberately, so they are taken out of the log before the base class
    // finishes up.
    log.TakeErrors();
    RuntimeTest::TearDown();
  }

  ReportRecorder reports;
  ClientErrorReporter& reporter = Spawn<ClientErrorReporter>();
};

TEST_F(ErrorReporterTest, AnErrorIsReportedAgainOnlyAfterAQuietSpell) {
  std::vector<std::size_t> counts;
  // The errors come at 0, 4, 8, 12 and 24 seconds. The one at 12 is held back although the first
  // report is just as old, while the one at 24 passes after a 12-second gap. So the quiet spell
  // runs from the last occurrence, and each repeat starts it anew.
  for (const double pause : {4.0, 4.0, 4.0, 12.0, 1.0}) {
    Log::Error("again");
    RunSeconds(pause);
    counts.push_back(reports.messages.size());
  }
  EXPECT_THAT(counts, ElementsAre(1, 1, 1, 1, 2));

  Log::Error("again");
  RunFrames();
  EXPECT_THAT(reports.messages, SizeIs(3)) << "the same text from another place is another error";
}

TEST_F(ErrorReporterTest, TakesErrorsFromAnyThreadAndSaysWhatWasGoingOn) {
  auto& network = SpawnService<NetworkStatusProvider>();
  EXPECT_EQ(network.LatencyAverage(), -1);
  network.SetSource(std::make_shared<SteadyConnection>());
  EXPECT_THROW(network.SetSource(std::make_shared<SteadyConnection>()), InvalidOperationException);
  // This command is made but not started, and it is kept alive so that the report can list it
  // among the pending ones.
  const auto waiting = Make<hfi::core::commands::Noop>();

  // The thread is joined before the frame runs, so the whole batch is waiting by then. Of the four
  // levels just those numbered 0 and 4 are passed on, followed by the uncaught exception.
  std::jthread([] {
    for (const LogType level : {LogType::Warning, LogType::Assert, LogType::Error, LogType::Exception}) {
      EngineLogger::Instance().Log(level, "level {0}", static_cast<int>(level));
    }
    runtime::UnhandledExceptions::Report(std::make_exception_ptr(ArgumentException("uncaught")));
  }).join();
  RunFrames();

  EXPECT_THAT(reports.messages, ElementsAre("level 0", HasSubstr("level 4"), "uncaught"));
  EXPECT_THAT(reports.context, HasSubstr("Latency Average: 42\n\nRunning Commands: \n\nPending Commands: "));
  EXPECT_THAT(reports.context, HasSubstr("Noop"));
}

TEST_F(ErrorReporterTest, AFailingHandlerLeavesTheRestForTheNextFrame) {
  Log::Error("poison");
  Log::Error("next");
  // The failure ends the handling for the first frame, and the second one delivers "next". The
  // handler's own exception is then reported as an error too, after the one that was waiting.
  RunFrames(2);
  EXPECT_THAT(reports.messages, ElementsAre("next", HasSubstr("handler failed")));
}

class DiagnosticsDisplayTest : public UiTest {
 protected:
  DiagnosticsDisplayTest() {
    SceneObject& canvas = MakeCanvas();
    Spawn<FPSTracker>();
    // The canvas is off while the labels are assigned, so that the display wakes up with all three
    // in place.
    canvas.SetActive(false);
    display = canvas.AddComponent<TextDiagnosticDisplay>();
    display->fpsText = MakeRect(canvas, "Fps").AddComponent<runtime::PlainLabel>();
    display->memoryText = MakeRect(canvas, "Memory").AddComponent<runtime::PlainLabel>();
    display->systemInfoText = MakeRect(canvas, "System").AddComponent<runtime::PlainLabel>();
    canvas.SetActive(true);
  }

  Ref<TextDiagnosticDisplay> display;
};

TEST_F(DiagnosticsDisplayTest, AltMShowsFiguresThatFollowTheApp) {
  Press(KeyCode::M);
  EXPECT_FALSE(display->fpsText->IsActiveAndEnabled());
  Press(KeyCode::LeftAlt, KeyCode::M);
  EXPECT_TRUE(display->fpsText->IsActiveAndEnabled());
  const runtime::GraphicsInfo& graphics = runtime::Application::System().graphics;
  EXPECT_THAT(display->systemInfoText->Text(),
              testing::EndsWith(runtime::Format("\tRendering: {0}\n\tTier: {1}",
                                                graphics.multiThreaded ? "Multi" : "Single", graphics.tier)));

  // 1500 MiB in use is over the display's limit, so it shows as ">= 1024MiB" and not as the real
  // figure. The minimum of 200MiB comes from before this change.
  device->memory = {.usedBytes = 1500U << 20, .freeBytes = 300U << 20};
  // One jump of the clock makes a very slow frame. It pulls the minimum down to a single digit,
  // while the current rate is back at 60 by the time it is read.
  clock->Advance(1);
  RunSeconds(1.9);
  EXPECT_THAT(display->fpsText->Text(), testing::MatchesRegex("FPS: 60\n\tMin: [0-9]\n\tMax: 60"));
  EXPECT_EQ(display->memoryText->Text(),
            "Memory: >= 1024MiB\n\tMin: 200MiB\n\tMax: >= 1024MiB\n\tFree (Device): 300MiB");

  // Hiding and showing starts the extremes afresh, so the slow frame no longer counts and the
  // minimum is 60. With no memory figures, the label says so instead of showing zeros.
  display->SetVisible(false);
  device->memory = {};
  display->SetVisible(true);
  EXPECT_THAT(display->fpsText->Text(), StartsWith("FPS: 60\n\tMin: 60"));
  EXPECT_EQ(display->memoryText->Text(), "Memory: Not enabled on platform");
}

TEST_F(DiagnosticsDisplayTest, OnAHandheldTheFourthFingerToggles) {
  device->PlayPhone();
  for (int finger = 1; finger <= 4; ++finger) {
    runtime::InputFeed::Finger(finger, runtime::TouchPhase::Began, {10, 10});
    Settle();
    EXPECT_EQ(display->Visible(), finger == 4);
  }
  // Lifting the finger changes nothing. Putting it down again while the other three still rest on
  // the screen toggles the display off.
  runtime::InputFeed::Finger(4, runtime::TouchPhase::Ended, {10, 10});
  Settle();
  EXPECT_TRUE(display->Visible());
  runtime::InputFeed::Finger(4, runtime::TouchPhase::Began, {10, 10});
  Settle();
  EXPECT_FALSE(display->Visible());
}

}  // namespace
