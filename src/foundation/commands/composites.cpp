/*
 * Runs a list of routines as one command, in sequence or side by side, and repeats generated work.
 * The serial form steps each part inside its own body, while the parallel form starts its parts on
 * the executor and then polls them for completion.
 */
#include "foundation/commands/composites.h"

#include "foundation/commands/command_util.h"
#include "foundation/util/string_util.h"

namespace hfi::core::commands {

using Utils::StringUtil::JoinString;

std::string ExecuteSerial::ToString() const { return "ExecuteSerial: (" + JoinString(commands, ", ") + ")"; }

Routine ExecuteSerial::execute() {
  for (const Routine& part : commands) {
    co_yield StepThrough(part);
  }
}

// Wraps the given parts in a maker, so that both constructors lead to the same body.
ExecuteParallel::ExecuteParallel(Routines parts, float staggerTime)
    : makeParts([parts = std::move(parts)] { return parts; }), staggerTime(staggerTime) {}

std::string ExecuteParallel::ToString() const {
  return "ExecuteParallel: " + (commands ? JoinString(*commands, ", ") : "Not yet executing.");
}

Routine ExecuteParallel::execute() {
  commands.emplace();
  for (const Routine& part : makeParts()) {
    commands->push_back(AsCommand(part));
  }

  float pause = 0;
  for (const auto& command : *commands) {
    // The first part has no pause. With a stagger of 0.5 and frames of 0.2 seconds, `waited`
    // reaches 0.6 after three yields and the next part starts; the surplus is not carried over.
    for (float waited = 0; waited < pause;) {
      waited += Time::DeltaTime();
      co_yield NextFrame();
    }
    CommandUtil::Execute(command);
    pause = staggerTime;
  }

  // The order of waiting does not matter: a part that has already completed costs no frame here.
  for (const auto& command : *commands) {
    while (!command->Completed()) {
      co_yield NextFrame();
    }
  }
}

std::shared_ptr<Command> Serial(Routines parts) { return Make<ExecuteSerial>(std::move(parts)); }

std::shared_ptr<Command> Parallel(Routines parts, float staggerTime) {
  return Make<ExecuteParallel>(std::move(parts), staggerTime);
}

std::shared_ptr<Command> ThenParallel(Routine first, Routines parts) {
  return Serial({std::move(first), Parallel(std::move(parts))});
}

Routine HigherOrder::Repeat(std::function<Routine()> generator) {
  constexpr int kMostRoundsPerFrame = 1000;
  while (true) {
    const auto frame = Time::FrameCount();
    // A round that waited moves the frame count on, which ends this loop and starts a new count
    // without an extra yield. Only 1000 rounds within one frame lead to the forced `NextFrame`
    // below.
    for (int round = 0; round < kMostRoundsPerFrame && Time::FrameCount() == frame; ++round) {
      co_yield StepThrough(generator());
    }
    if (Time::FrameCount() == frame) {
      co_yield NextFrame();
    }
  }
}

}  // namespace hfi::core::commands
