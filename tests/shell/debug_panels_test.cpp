/*
 * Drives the debug console, the log panel and their helpers with simulated keys, fingers and log
 * entries, then reads what they show or copy. The fixture spawns the input services first and
 * builds the panels under one root object, where Part finds a component by its type. Entries reach
 * the views in two ways: through Log, as in a running program, or by a direct HandleLog call when
 * a test needs exact text, stack and type. Toggle and Fingers wait for the effect before they
 * return, so checks can follow them directly.
 */
#include "shell/screens/debug_panels.h"

#include <thread>

#include "engine/app/clipboard.h"
#include "engine/debug/cheats.h"
#include "engine/debug/console_input.h"
#include "engine/debug/debug_switches.h"
#include "engine/debug/log_clipboard.h"
#include "engine/debug/log_views.h"
#include "engine/events/event_dispatcher.h"
#include "engine/screen/scrollbar_auto_hider.h"
#include "input/gestures/clicks.h"
#include "input/gestures/toggle_parameter_on_tap.h"
#include "shell/screen_test.h"
#include "storage/settings/log_auto_open_with_config.h"
#include "storage/settings/prefs.h"

namespace {

using runtime::InputFeed, runtime::LogType, runtime::TouchPhase;
using testing::ElementsAre, testing::EndsWith, testing::IsEmpty, testing::StartsWith;

class DebugPanelsTest : public ScreenTest {
 protected:
  DebugPanelsTest() {
    SpawnService<hfi::core::events::EventDispatcher>();
    SpawnService<hfi::core::input::InputManager>();
    SpawnService<hfi::core::input::ClickDispatcher>();
    SpawnService<hfi::core::input::MultitouchInputManager>();
    Assemble([this] { shell::BuildDebugPanels(*panels); });
    RunFrames(2);
  }

  template <class T>
  T& Part() const {
    // A closed panel is inactive, so the search has to include inactive objects or parts could be
    // found only while their panel is open.
    return *panels->GetComponentInChildren<T>(Inactive::Include);
  }
  bool ConsoleIsOpen() const { return Part<LogToRichText>().IsActiveAndEnabled(); }
  bool LogIsOpen() const { return Part<LogToText>().IsActiveAndEnabled(); }

  template <class View>
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& line : Part<View>().sceneObject().Children()) {
      // Inactive children are left out, so the result holds the lines on show, in child order.
      if (line->ActiveSelf()) {
        // The type of `line` depends on View, so the call needs the `template` keyword to parse.
        lines.push_back(line->template GetComponent<runtime::Label>()->Text());
      }
    }
    return lines;
  }

  void Toggle(KeyCode key) {
    Press(key);
    RunTransition();
  }

  void Fingers(int count, TouchPhase phase) {
    for (int finger = 0; finger < count; ++finger) {
      // Fingers are numbered from 0 and stand 50 apart, so three of them touch at x 300, 350 and
      // 400. Lift them with the same count they were put down with, or some stay on the screen.
      InputFeed::Finger(finger, phase, {300 + 50 * finger, 300});
    }
    Settle();
  }

  Ref<SceneObject> panels = SceneObject::Create("Panels");
};

TEST_F(DebugPanelsTest, FingersAndAxesToggleTheConsoleOnceEach) {
  Fingers(3, TouchPhase::Began);
  // The fingers stay down. A toggle repeated in each of these three frames would leave the console
  // closed again.
  RunFrames(3);
  EXPECT_TRUE(ConsoleIsOpen());
  Fingers(3, TouchPhase::Ended);
  // Three fingers belong to the console; the log, which two fingers flip, must not react to them
  // as well.
  EXPECT_FALSE(LogIsOpen());

  runtime::Input::Bind("A", {.positive = {KeyCode::F1}});
  runtime::Input::Bind("B", {.positive = {KeyCode::F2}});
  // Both axes have to be held together: F1 alone leaves the console open, and adding F2 closes it.
  Part<ConsoleInputWatcher>().joystickAxes = {"A", "B"};
  InputFeed::Key(KeyCode::F1, true);
  Settle();
  EXPECT_TRUE(ConsoleIsOpen());
  InputFeed::Key(KeyCode::F2, true);
  Settle();
  // Each frame is checked by itself, because a toggle that repeated while the axes are held would
  // show in one of them.
  for (int frame = 0; frame < 3; ++frame) {
    RunFrames();
    EXPECT_FALSE(ConsoleIsOpen());
  }
}

TEST_F(DebugPanelsTest, OnlyAQuickTapOrTheWholeKeyCombinationFlipsTheLog) {
  Fingers(2, TouchPhase::Began);
  // Two seconds is too long for a tap, so lifting these fingers changes nothing. The same gesture
  // without the wait opens the log.
  RunSeconds(2);
  Fingers(2, TouchPhase::Ended);
  EXPECT_FALSE(LogIsOpen());
  Fingers(2, TouchPhase::Began);
  Fingers(2, TouchPhase::Ended);
  EXPECT_TRUE(LogIsOpen());
  // Once this filter sits beside the toggle, the same two-finger tap no longer flips the log,
  // which therefore stays open.
  Part<ToggleParameterOnTap>().sceneObject().AddComponent<hfi::core::input::MouseButtonFilter>();
  Fingers(2, TouchPhase::Began);
  Fingers(2, TouchPhase::Ended);
  EXPECT_TRUE(LogIsOpen());

  // The combination replaces the toggle's former key. F1 alone is now too little, and both keys
  // together close the log.
  Part<ToggleParameterOnKeyPress>().KeyCombination = {KeyCode::LeftAlt, KeyCode::F1};
  Toggle(KeyCode::F1);
  EXPECT_TRUE(LogIsOpen());
  Press(KeyCode::LeftAlt, KeyCode::F1);
  EXPECT_FALSE(LogIsOpen());
}

TEST_F(DebugPanelsTest, TheCommandLineFiltersRunsAndRemembers) {
  struct RecordingCheats : hfi::core::cheats::Cheats {
    void RunCheat(const std::string& input) override { lines.push_back(input); }
    std::vector<std::string> lines;
  };
  // The cheats component built with the panels is destroyed at once, before the recorder is
  // spawned to take its place.
  DestroyImmediate(Part<hfi::core::cheats::Cheats>());
  auto& cheats = SpawnService<RecordingCheats>();
  Toggle(KeyCode::BackQuote);
  // The backquote, which also opens the console, and the emoji are filtered out while the accented
  // letter stays, so the cheat that arrives is "firsté".
  Type("f`ir🎲sté");
  Press(KeyCode::Return);
  Type("second");
  // The Run button submits just as Return did, and both lines reach the recorder in the order they
  // were entered.
  Click(Shown("Run"));
  EXPECT_THAT(cheats.lines, ElementsAre("firsté", "second"));

  auto& plainButton = Spawn<game::src::cheats::RunCheatFromInputFieldText>();
  plainButton.input = Part<runtime::InputField>();
  plainButton.cheats = cheats;
  plainButton.Event_RunCheatFromInput();
  EXPECT_EQ(cheats.lines.back(), "");

  std::vector<std::string> recalled;
  // Up walks from the newest line to older ones and Down walks back: "second", "firsté", then
  // "second" again.
  for (const KeyCode key : {KeyCode::UpArrow, KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::DownArrow}) {
    Press(key);
    recalled.push_back(Part<runtime::InputField>().Text());
  }
  EXPECT_THAT(recalled, ElementsAre("second", "firsté", "second", ""));

  for (int line = 0; line < ConsoleBuffer::BUFFER_SIZE; ++line) {
    // Sets and submits the text directly instead of typing it. Each line is its own number, so a
    // recalled text tells which submission it came from.
    Part<runtime::InputField>().SetText(std::to_string(line));
    Part<ConsoleBuffer>().Event_OnSubmit();
  }
  for (int step = 0; step < 40; ++step) {
    Press(KeyCode::UpArrow);
  }
  EXPECT_EQ(Part<runtime::InputField>().Text(), "1");
}

TEST_F(DebugPanelsTest, TheConsoleCatchesUpWithAllThreadsAndStaysAtItsNewestLine) {
  std::thread([] {
    for (int line = 0; line < 60; ++line) {
      Log::Info(std::to_string(line));
    }
  }).join();
  // The writing thread has been joined, so the 60 lines exist before the console first opens. It
  // shows the last 50 of them, numbers 10 to 59, which puts "Log: 10" in front.
  Toggle(KeyCode::BackQuote);
  ASSERT_EQ(Lines<LogToRichText>().size(), 50);
  EXPECT_EQ(Lines<LogToRichText>().front(), "Log: 10");
  EXPECT_NEAR(Part<LogToRichText>().GetComponentInParent<runtime::ScrollView>()->VerticalNormalizedPosition(),
              0, 1e-3);

  // The filter works on entries as they arrive: "dropped" never gets in, while "Log: 59", taken in
  // before the filter was set, is still copied.
  Part<LogToRichText>().SetLogLevels({LogType::Warning});
  Log::Info("dropped");
  Log::Warning("kept");
  RunFrames(2);
  Click(Shown("Copy"));
  EXPECT_THAT(Clipboard::GetText(), EndsWith("Log: 59\nWarning: kept\n"));
}

TEST_F(DebugPanelsTest, TheLogShortensItsEntriesAndReusesItsLines) {
  // Parentheses matter here: with braces the string would be made of two characters instead of
  // `length` copies of one.
  const auto run = [](int length, char letter) { return std::string(length, letter); };
  auto& view = Part<LogToText>();
  // With this off, the warning below is shown without its stack, whereas the exception keeps its
  // own.
  view.fullStackLogsAndWarnings = false;
  // Four entries follow, so the fourth pushes out the first and three lines remain.
  view.MaxInstances = 3;
  view.HandleLog("pushed out", "", LogType::Log);
  view.HandleLog(run(1500, 'a'), "stack", LogType::Error);
  view.HandleLog(run(400, 'b'), run(900, 's'), LogType::Exception);
  view.HandleLog("careful ", "stack", LogType::Warning);
  // Message and stack share 1000 characters, not counting the type prefix or the line break
  // between them. The error's 1500 letters are cut to 1000, leaving no room for its stack; the
  // exception's 400 leave 600 for its stack of 900. The warning also loses its trailing space.
  EXPECT_THAT(Lines<LogToText>(),
              ElementsAre("Error: " + run(1000, 'a') + "... TRUNCATED",
                          "Exception: " + run(400, 'b') + "\n" + run(600, 's') + "... TRUNCATED",
                          "Warning: careful"));
}

TEST_F(DebugPanelsTest, ANewLogLineTakesNoneOfItsTemplatesPose) {
  auto& view = Part<LogToText>();
  // The template is given a scale and a position that a copied line would inherit unless the view
  // reset them to 1 and 0.
  view.TextPrototype->transform().SetLocalScale(Vector3(2));
  view.TextPrototype->transform().SetLocalPosition({5, 6, 7});
  view.HandleLog("placed", "", LogType::Log);
  const Transform& line = view.sceneObject().Children().back()->transform();
  EXPECT_EQ(line.LocalScale(), Vector3(1));
  EXPECT_EQ(line.LocalPosition(), Vector3(0));
}

TEST_F(DebugPanelsTest, TheLogCopiesItsLastTenErrorsUntilItIsCleared) {
  // Eleven errors, 0 to 10, are one more than is kept, so the copy begins at 1. The stack of error
  // 1 is copied on a line of its own before error 2.
  for (int error = 0; error <= 10; ++error) {
    Part<CopyLogsToClipboard>().HandleLog(std::to_string(error), error == 1 ? "stack" : "", LogType::Error);
  }
  // This comes after the last error, so it would end the copied text if warnings were kept too.
  Log::Warning("not copied");
  Toggle(KeyCode::F12);
  Click(Shown("Copy errors"));
  EXPECT_THAT(Clipboard::GetText(), StartsWith("1\nstack\n2\n"));
  EXPECT_THAT(Clipboard::GetText(), EndsWith("\n10\n"));

  Click(Shown("Clear"));
  // Copying again after Clear shows that the kept errors went together with the lines on screen.
  Click(Shown("Copy errors"));
  EXPECT_THAT(Lines<LogToText>(), IsEmpty());
  EXPECT_EQ(Clipboard::GetText(), "");
}

TEST_F(DebugPanelsTest, AnErrorOpensTheLogOnlyOnceTheOpenerHasStartedAndTheConfigurationAllowsIt) {
  for (const bool allowed : {false, true}) {
    if (allowed) {
      // The preference is a negative: false is what lets errors open the log. It is changed in the
      // second pass alone, so the refusal has to be tested first.
      Prefs().DisableBugManager.SetWithoutSave(false);
    }
    SceneObject& host = Spawn<hfi::core::util::LogDispatcher>().sceneObject();
    auto& opener = host.AddComponent<amber::src::cheats::LogAutoOpenWithConfig>();
    for (const bool hasStarted : {false, true}) {
      // In the inner loop's first turn no frame has run since the opener was added, so it has not
      // started. The frame at the end of that turn starts it, and of the four cases the last alone
      // opens the log.
      opener.HandleLog("", "", LogType::Error);
      EXPECT_EQ(host.GetComponent<runtime::Animator>()->GetBool("Open"), allowed && hasStarted) << allowed;
      RunFrames();
    }
  }
}

TEST_F(DebugPanelsTest, AnAutoHiddenBarShowsOnlyWhileThereIsSomethingToScroll) {
  Toggle(KeyCode::F12);
  const auto list = Part<LogToText>().GetComponentInParent<runtime::ScrollView>();
  // Turns off the scroll view's own hiding, so that the bar can vanish through the added component
  // alone.
  list->hidesIdleScrollbars = false;
  list->sceneObject().AddComponent<amber::src::ui::ScrollbarAutoHider>();
  RunFrames(2);
  EXPECT_FALSE(list->VerticalScrollbar()->sceneObject().ActiveSelf());

  // Two hundred line breaks make one entry taller than the view. The bar must appear, and the list
  // must still follow to its lower end, position 0.
  Log::Info(std::string(200, '\n') + "far down");
  RunFrames(4);
  EXPECT_TRUE(list->VerticalScrollbar()->sceneObject().ActiveSelf());
  EXPECT_NEAR(list->VerticalNormalizedPosition(), 0, 1e-3);
}

TEST_F(DebugPanelsTest, TheTimelordSetsTheScaleAndDebugOnlyObjectsVanish) {
  auto& time = Spawn<hfi::core::debug::Timelord>();
  time.SetDefaultTimeScale(2);
  EXPECT_EQ(Time::TimeScale(), 2);
  time.SetSpeedUpActive(true);
  // Speeding up is already active and wins, so the request to slow down is not taken.
  time.SetSlowDownActive(true);
  EXPECT_FALSE(time.SlowDownActive());

  // Held as a Ref, which turns false once its object is destroyed; a plain reference could not be
  // asked afterwards.
  const Ref<SceneObject> debugOnly = Spawn<DestroyInRelease>().sceneObject();
  RunFrames();
  EXPECT_FALSE(debugOnly);
}

}  // namespace
