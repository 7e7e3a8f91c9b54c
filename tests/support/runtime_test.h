#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <source_location>

#include "runtime/device/test_device.h"
#include "runtime/runtime.h"
#include "runtime/vocabulary.h"
#include "support/log_recorder.h"
#include "support/temporary_folder.h"

/// The real runtime, headless, on a clock that moves a sixtieth of a second per frame. An error in the log
/// fails the test unless it is taken with `log.TakeErrors()`.
///
/// The scene ends in `TearDown`, after the test's locals are gone: what components write to while they are
/// destroyed belongs in the fixture.
class RuntimeTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60;

  RuntimeTest();
  void TearDown() override;

  /// Ends the runtime and starts a new one on the same device, as quitting and launching the app would.
  void Restart();

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// Runs frames until `condition` holds; false when it still does not after `seconds` of the app's time.
  /// While background work or network traffic is going on, the frames keep to real time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
  /// Runs frames until the condition holds, and ends the test if it never does. Unlike `RunUntil` it gives a
  /// peer or the services real time to make their move, which the app cannot know to be on its way.
  void Await(const std::function<bool()>& condition,
             std::source_location where = std::source_location::current());

  /// Starts a routine or command on an object of the test's own that survives scene changes.
  RoutineHandle Start(Routine routine);
  /// Starts it and runs frames until it ends; fails the test when it does not.
  void RunToEnd(Routine routine, double seconds = 30);

  /// A component on a new object that is named after its class.
  template <class T, class... Arguments>
  static T& Spawn(Arguments&&... arguments) {
    return SceneObject::Create(TypeOf<T>().ShortName())
        .template AddComponent<T>(std::forward<Arguments>(arguments)...);
  }

  /// The same on a persistent object that the service lookup finds.
  template <class T, class... Arguments>
  static T& SpawnService(Arguments&&... arguments) {
    return createServiceObject(TypeOf<T>().ShortName())
        .template AddComponent<T>(std::forward<Arguments>(arguments)...);
  }

  LogRecorder log;
  TemporaryFolder folder;
  std::shared_ptr<runtime::SteppedClock> clock;
  /// A desktop unless told to play another; its data and cache folders are temporary, and apart from
  /// `folder`.
  std::shared_ptr<runtime::TestDevice> device;

 private:
  static SceneObject& createServiceObject(std::string name);

  TemporaryFolder deviceSandbox;
  std::optional<runtime::Runtime> app;
  Ref<Component> routineOwner;
};
