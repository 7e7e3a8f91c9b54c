#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/type_info.h"
#include "runtime/json/wire_object.h"

namespace runtime {

/// The name under which a class appears in envelopes and type hints: its short name.
const std::string& WireNameOf(const std::type_info& type);

/// Lets the reader resolve the name of a registered type, as a message or else as a type hint. Throws
/// InvalidOperationException when another class of that kind has the name.
void RegisterWireName(const TypeInfo& type);

/// Makes message and type-hinted classes readable by name; writing needs no registration. Call it at
/// start-up, before any other thread reads: the tables have no lock.
template <std::derived_from<WireObject>... Types>
void RegisterWireTypes() {
  ((RegisterType<Types>(), RegisterWireName(TypeOf<Types>())), ...);
}

bool IsRegisteredMessage(std::string_view name);
std::vector<std::string> RegisteredMessageNames();

/// A new object of the class registered under the name, or null.
std::shared_ptr<WireObject> CreateMessage(std::string_view name);
std::shared_ptr<WireObject> CreateHinted(std::string_view name);

}  // namespace runtime
