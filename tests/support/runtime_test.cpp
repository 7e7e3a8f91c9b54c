/*
 * Keeps a runtime on a stepped clock that moves only when frames are run. The waiting methods all
 * come down to `RunFrames`, and differ in whether the app's time or real time limits them. The
 * device is made once and installed again at each restart, so its folders outlast the runtime.
 */
#include "support/runtime_test.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>

#include "runtime/core/task.h"
#include "runtime/net/network.h"

RuntimeTest::RuntimeTest() {
  device = std::make_shared<runtime::TestDevice>(deviceSandbox.Path());
  Restart();
}

void RuntimeTest::TearDown() { app.reset(); }

void RuntimeTest::Restart() {
  app.reset();
  clock = std::make_shared<runtime::SteppedClock>();
  app.emplace(clock);
  runtime::Device::Install(device);
}

void RuntimeTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    clock->Advance(kFrameSeconds);
    app->RunFrame();
  }
}

void RuntimeTest::RunSeconds(double seconds) {
  // Rounds to the nearest frame: 0.5 seconds make 30 frames, 0.01 make one, and less than half a
  // frame makes none.
  RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool RuntimeTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  const double deadline = clock->Elapsed() + seconds;
  // The condition is checked before the first frame and again after the last, so one that already
  // holds costs no frame.
  while (!condition()) {
    if (clock->Elapsed() >= deadline) return false;
    if (runtime::IsBackgroundWorkRunning() || runtime::Network::IsTrafficInFlight()) {
      std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
    }
    RunFrames();
  }
  return true;
}

void RuntimeTest::Await(const std::function<bool()>& condition, std::source_location where) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Each round runs about a tenth of a second of the app's time, then sleeps. The limit is 60
  // seconds of real time.
  while (!RunUntil(condition, kFrameSeconds * 6)) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("Waited in vain in line " + std::to_string(where.line()));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

RoutineHandle RuntimeTest::Start(Routine routine) {
  if (!routineOwner) {
    routineOwner = Spawn<Component>();
    routineOwner->sceneObject().KeepAcrossScenes();
  }
  return routineOwner->StartRoutine(std::move(routine));
}

void RuntimeTest::RunToEnd(Routine routine, double seconds) {
  // Passes a copy, as the message below still needs the routine.
  const RoutineHandle handle = Start(routine);
  EXPECT_TRUE(RunUntil([&] { return !handle.IsRunning(); }, seconds))
      << "Still running: " << routine.ToString();
  // After a timeout this keeps the routine from running on into the rest of the test.
  handle.Stop();
}

SceneObject& RuntimeTest::createServiceObject(std::string name) {
  SceneObject& object = SceneObject::Create(std::move(name));
  object.SetTag("FastFind");
  object.KeepAcrossScenes();
  return object;
}
