/*
 * Drives a command as a routine: the first step creates its coroutine, later steps resume it, and
 * a completed command never starts again. Adopt gives each command the shared ownership that
 * stepping requires and registers it.
 */
#include "foundation/commands/command.h"

#include "foundation/commands/command_registry.h"
#include "foundation/commands/small_commands.h"

namespace hfi::core::commands {

bool Command::MoveNext() {
  if (completed) {
    context.Abandon();
    return false;
  }

  // A step may release the last outside reference to this command; this one keeps it alive until
  // the step returns.
  const std::shared_ptr<Command> keepAlive = weak_from_this().lock();
  if (!keepAlive) throw InvalidOperationException(TypeOf(*this).ShortName() + " must be made with Make.");

  // Also marks the command completed when a step throws; only a step with more to come dismisses
  // it.
  ScopeExit complete([this] { completed = true; });
  if (!std::exchange(started, true)) context = execute();
  const bool more = context.MoveNext();
  if (more) complete.Dismiss();
  return more;
}

const Yield& Command::Current() {
  if (context) return context.Current();
  if (!std::exchange(errorAlreadyThrown, true)) Log::Error("Current was called before MoveNext!");
  static const Yield nothing;
  return nothing;
}

void Command::Abandon() { context.Abandon(); }

std::string Command::ToString() const {
  const std::string awaited = context ? context.Current().ToString() : "";
  return TypeOf(*this).ShortName() + (awaited.empty() ? "" : " " + awaited);
}

std::shared_ptr<Command> detail::Adopt(std::unique_ptr<Command> command) {
  // Routines are abandoned while the object is whole, because their clean-up may use members of
  // the derived class, which deletion destroys before those of the base.
  std::shared_ptr<Command> shared(command.release(), [](Command* ending) {
    ending->AbandonRoutines();
    delete ending;
  });
  CommandRegistry::NewCommand(shared);
  return shared;
}

std::shared_ptr<Command> AsCommand(Routine sequence) {
  if (auto command = sequence.As<Command>()) return command;
  return Make<ExecuteEnumerator>(std::move(sequence));
}

}  // namespace hfi::core::commands
