#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "runtime/core/object.h"

namespace runtime {

/// What the app knows of a type at run time. Names and bases come from the compiler, so every type has
/// them without declaring anything; only creation by name needs `RegisterType`. There is one TypeInfo per
/// type for the life of the process, so its address serves as a key.
class TypeInfo {
 public:
  static const TypeInfo& Of(const std::type_info& type);

  TypeInfo(const TypeInfo&) = delete;

  /// "CommandQueue"; a template's name has no arguments.
  const std::string& ShortName() const { return nesting.back(); }
  /// "hfi.core.commands.CommandQueue"
  const std::string& FullName() const { return fullName; }
  /// The namespaces, classes and functions around the type, outermost first, and then its short name.
  const std::vector<std::string>& Nesting() const { return nesting; }
  const std::type_info& Native() const { return native; }

  /// The first base class, or null. By convention interfaces are listed after it.
  const TypeInfo* Base() const { return bases.empty() ? nullptr : bases.front(); }
  const std::vector<const TypeInfo*>& Bases() const { return bases; }
  /// Whether this type is `other`, derives from it or implements it.
  bool IsA(const TypeInfo& other) const;

  bool operator==(const TypeInfo& other) const { return this == &other; }

 private:
  explicit TypeInfo(const std::type_info& type);

  const std::type_info& native;
  std::string fullName;
  std::vector<std::string> nesting;
  std::vector<const TypeInfo*> bases;
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& info = TypeInfo::Of(typeid(T));
  return info;
}

/// The type that `value` really has.
template <class T>
const TypeInfo& TypeOf(const T& value) {
  static_assert(!std::is_pointer_v<T>, "Pass the object, not a pointer to it.");
  return TypeInfo::Of(typeid(value));
}

using ObjectFactory = std::function<std::shared_ptr<Object>()>;

/// Lets `CreateInstance` make objects of a type. Modules do this in their `Register...()` function.
void RegisterType(const TypeInfo& type, ObjectFactory factory);

template <std::derived_from<Object> T>
void RegisterType() {
  RegisterType(TypeOf<T>(), [] { return std::make_shared<T>(); });
}

/// A new object of a registered type; null for any other.
std::shared_ptr<Object> CreateInstance(const TypeInfo& type);

}  // namespace runtime
