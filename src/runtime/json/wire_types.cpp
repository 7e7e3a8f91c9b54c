/*
 * Keeps two process-wide tables from short class name to type, one for messages and one for
 * type-hinted classes. Registration picks the table by asking a sample object, and the Create
 * functions look a name up and build a new instance, or return null for an unknown name.
 */
#include "runtime/json/wire_types.h"

#include <map>

#include "runtime/core/exceptions.h"
#include "runtime/core/statics.h"

namespace runtime {
namespace {

using TypesByName = std::map<std::string, const TypeInfo*, std::less<>>;

struct WireNames {
  TypesByName messages;
  TypesByName hinted;
};

std::shared_ptr<WireObject> Create(const TypeInfo& type) {
  return std::dynamic_pointer_cast<WireObject>(CreateInstance(type));
}

std::shared_ptr<WireObject> Create(const TypesByName& types, std::string_view name) {
  const auto found = types.find(name);
  return found == types.end() ? nullptr : Create(*found->second);
}

void Enter(TypesByName& types, const TypeInfo& type, const std::string& kind) {
  // try_emplace leaves an existing entry alone and returns it. Registering the same type again
  // therefore passes, while a second type with that short name throws.
  if (types.try_emplace(type.ShortName(), &type).first->second != &type) {
    throw InvalidOperationException("Duplicate " + kind + " class for name = " + type.ShortName());
  }
}

}  // namespace

std::string WireObject::ToString() const { return WireNameOf(typeid(*this)); }

const std::string& WireNameOf(const std::type_info& type) { return TypeInfo::Of(type).ShortName(); }

void RegisterWireName(const TypeInfo& type) {
  // IsMessage and HintingField are virtual, so it takes an instance to ask them. A class that
  // answers to both is entered as a message only.
  const auto sample = Create(type);
  if (sample && sample->IsMessage()) {
    Enter(Static<WireNames>().messages, type, "message");
  } else if (sample && !sample->HintingField().empty()) {
    Enter(Static<WireNames>().hinted, type, "hinted");
  } else {
    throw ArgumentException(type.FullName() + " is not a registered message or type-hinted class");
  }
}

bool IsRegisteredMessage(std::string_view name) { return Static<WireNames>().messages.contains(name); }

std::vector<std::string> RegisteredMessageNames() {
  std::vector<std::string> names;
  for (const auto& [name, type] : Static<WireNames>().messages) {
    names.push_back(name);
  }
  return names;
}

std::shared_ptr<WireObject> CreateMessage(std::string_view name) {
  return Create(Static<WireNames>().messages, name);
}

std::shared_ptr<WireObject> CreateHinted(std::string_view name) {
  return Create(Static<WireNames>().hinted, name);
}

}  // namespace runtime
