/*
 * Checks the path of a log message, from the static facade through replaceable loggers to the
 * console or a file, and from the console log through a dispatcher to processors and listeners.
 * The facade has separate loggers for calls with and without a context object. The dispatcher
 * collects messages from whatever thread wrote them and hands them out on the main thread during a
 * frame, so its tests must run frames before they look at the transcript.
 */
#include <fstream>

#include "foundation/logging/debug.h"
#include "foundation/logging/log_dispatcher.h"
#include "foundation/logging/log_text_writer.h"
#include "runtime/core/main_thread.h"
#include "runtime/device/files.h"
#include "support/runtime_test.h"

namespace {

using namespace hfi::core::util;
using runtime::LogType;
using testing::ElementsAre;
using testing::HasSubstr;
namespace Debug = Logging::Debug;

// Plays both receivers of the dispatcher, processor and listener, and writes them into one list so
// that their order can be compared.
struct Transcript : LogProcessor {
  void ProcessLog(const std::string& text, const std::string&, LogType) override {
    EXPECT_TRUE(runtime::MainThread::IsCurrent());
    if (text == "poison") throw InvalidOperationException("choked");
    lines.push_back("processor " + text);
  }
  void Listen(const std::string& text, const std::string&, LogType) { lines.push_back("listener " + text); }

  std::vector<std::string> lines;
};

struct LoggingTest : RuntimeTest {
  static Transcript& Transcribe() {
    auto& transcript = Spawn<Transcript>();
    auto& dispatcher = transcript.sceneObject().AddComponent<LogDispatcher>();
    dispatcher.logMessageReceived.AddListener(&transcript, &Transcript::Listen);
    return transcript;
  }

  std::exception_ptr failure = std::make_exception_ptr(ArgumentException("bad"));
};

TEST_F(LoggingTest, TheFacadeMapsItsLevelsOntoTheConsole) {
  // AI messages are off at first, so this one must leave no trace.
  Debug::LogAI("unheard");
  Debug::EnableLoggingForAI(true);
  Debug::LogAI("thinking");
  Debug::LogFormat("{0} seats", 4);
  Debug::Logger().WriteWithException(Logging::Level::Warn, "odd", failure);
  Debug::LogException(failure);
  // Passing a context, even a null one, selects another overload: of these two calls one is logged
  // as an error and the other as an exception.
  Debug::LogException(failure, nullptr);

  EXPECT_THAT(log.Lines(LogType::Log), ElementsAre("AI:thinking", "4 seats"));
  EXPECT_THAT(log.Lines(LogType::Warning), ElementsAre("odd : ArgumentException: bad"));
  EXPECT_EQ(log.Lines(LogType::Error).size(), 1U);
  EXPECT_EQ(log.Lines(LogType::Exception).size(), 1U);
  log.TakeErrors();
}

TEST_F(LoggingTest, APlainLoggerLeavesTheContextLoggerInPlace) {
  struct Mute : Logging::ILogger {
    void Write(Logging::Level, const std::string& message) override { EXPECT_TRUE(sink << message); }
    bool IsEnabled(Logging::Level) const override { return false; }
    Logging::LogTextWriter sink;
  };
  // Replaces the logger for calls without a context only; the call with a null context below still
  // reaches the console.
  Debug::InitializeLoggerWithOverride(std::make_shared<Mute>());
  Debug::Log("plain");
  Debug::Log("about something", nullptr);
  EXPECT_THAT(log.Lines(), ElementsAre("about something"));
}

TEST_F(LoggingTest, AConfigurationFileRedirectsTheFacade) {
  const auto config = folder.Path() / "logging.xml";
  testing::internal::CaptureStdout();
  // The configuration has not been written yet. The failure is printed to standard output and does
  // not throw.
  Debug::InitializeLogger(config, 80, "beta", 7);
  EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("Caught error: "));

  std::ofstream(config) << R"(<logging level="warn" pattern="{environment} %n %v">
                                <file path="host-{PortNumber}-{pid}.log"/></logging>)";
  Debug::InitializeLogger(config, 80, "beta", 7);
  Debug::Log("too quiet");
  // The file's level is "warn", so the message before this one is dropped. Here nullptr is not
  // used as a format argument, which leaves {0} in the text. The environment, port and process id
  // passed above fill the placeholders, and the log file lands beside the configuration.
  Debug::LogError("lost {0}", nullptr);
  EXPECT_EQ(runtime::ReadFile(folder.Path() / "host-80-7.log"), "beta Tessel lost {0}\n");
}

TEST_F(LoggingTest, AWorkersMessagesReachProcessorsThenListenersOnTheMainThread) {
  const Transcript& transcript = Transcribe();
  std::thread([] {
    Log::Info("one");
    Log::Warning("two");
  }).join();
  // The worker has finished, but nothing is delivered before a frame runs.
  EXPECT_TRUE(transcript.lines.empty());
  RunFrames();
  EXPECT_THAT(transcript.lines,
              ElementsAre("processor one", "listener one", "processor two", "listener two"));
}

TEST_F(LoggingTest, AFailingProcessorPostponesTheOtherMessages) {
  const Transcript& transcript = Transcribe();
  Log::Info("poison");
  Log::Info("later");
  RunFrames();
  // The exception ends delivery for this frame: "poison" reaches no listener and is not tried
  // again, while "later" waits for the next frame.
  EXPECT_TRUE(transcript.lines.empty());
  RunFrames();
  EXPECT_EQ(transcript.lines.at(0), "processor later");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("choked")));
}

}  // namespace
