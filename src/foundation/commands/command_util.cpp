/*
 * Hands work to the executor or queue that `Finder` finds, and builds readable names from a type's
 * nesting list, whose last entry is the innermost.
 */
#include "foundation/commands/command_util.h"

#include <cctype>

#include "foundation/commands/command_queue.h"
#include "foundation/lookup/finder.h"

namespace hfi::core::commands {

RoutineHandle CommandUtil::Execute(Routine work) { return CommandExecutor::Get().Execute(std::move(work)); }

void CommandUtil::Enqueue(Routine work) {
  Finder::FindOrThrow<CommandQueue>().Enqueue(AsCommand(std::move(work)));
}

}  // namespace hfi::core::commands

namespace commands::util {
namespace {

/// The name at `innermost` of a type's nesting and the classes around it. Namespaces are lower case.
std::string nestingFrom(const std::vector<std::string>& names, std::size_t innermost) {
  std::string text = names[innermost];
  // The test uses the old index and the body the one before it. For app, Outer, Inner starting at
  // 2, the text becomes "Inner from Outer" and stops at the lower-case "app".
  while (innermost-- > 0 && std::isupper(static_cast<unsigned char>(names[innermost][0]))) {
    text += " from " + names[innermost];
  }
  return text;
}

}  // namespace

std::string CommandUtil::GetTypeTree(const TypeInfo& type) {
  return nestingFrom(type.Nesting(), type.Nesting().size() - 1);
}

std::string CommandUtil::DescribeCallback(const std::type_info& callback) {
  const auto& names = TypeInfo::Of(callback).Nesting();
  // The last entry is the lambda itself, so the name starts one further out; a list of one entry
  // has only index 0.
  return nestingFrom(names, names.size() > 1 ? names.size() - 2 : 0);
}

}  // namespace commands::util
