#pragma once

#include <string>
#include <typeinfo>

#include "runtime/vocabulary.h"

/// Starts work on the executor or the queue that `Finder` finds; both throw when there is none.
namespace hfi::core::commands::CommandUtil {

RoutineHandle Execute(Routine work);
void Enqueue(Routine work);

}  // namespace hfi::core::commands::CommandUtil

/// Names for diagnostic texts.
namespace commands::util::CommandUtil {

/// "Inner from Outer", for as many enclosing classes as there are.
std::string GetTypeTree(const TypeInfo& type);
/// "function from Class", for a lambda written in that function; takes `std::function::target_type()`.
std::string DescribeCallback(const std::type_info& callback);

}  // namespace commands::util::CommandUtil
