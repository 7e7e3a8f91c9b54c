#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/object.h"
#include "runtime/core/type_info.h"

namespace hfi::core::data {

/// The flavours that a class serves. It is a static member named `Flavored`, which subclasses inherit:
///
///     static inline const FlavoredClassAttribute Flavored{{"Target", "Card"}};
struct FlavoredClassAttribute {
  std::vector<std::string> Flavors;
};

/// Builds, of the classes registered for a base type, the one that serves a requested flavour. A class that
/// names more flavours is tried before a more general one.
class FlavoredClassFactory {
 public:
  /// Registers `Class` with the constructor that takes `Parameters`; once for each constructor.
  template <std::derived_from<runtime::Object> Class, class... Parameters>
  static void Register() {
    add(runtime::TypeOf<Class>(), Class::Flavored, [](const Arguments& arguments) {
      return construct<Class, Parameters...>(arguments, std::index_sequence_for<Parameters...>());
    });
  }

  /// Null when no class fits. Throws when the class that fits has no constructor for the arguments: a shared
  /// object is accepted as any of its bases, every other value as its own type only.
  template <class T, class... Values>
  static std::shared_ptr<T> Create(const std::vector<std::string>& flavors, const Values&... values) {
    return std::dynamic_pointer_cast<T>(create(runtime::TypeOf<T>(), flavors, {pack(values)...}));
  }

  /// In the order in which they are tried.
  static std::vector<const runtime::TypeInfo*> AllFlavoredClassTypes();
  static std::optional<FlavoredClassAttribute> GetAttribute(const runtime::TypeInfo& type);

 private:
  struct Registry;
  using SharedObject = std::shared_ptr<runtime::Object>;
  using Arguments = std::vector<std::any>;
  /// Answers null when the arguments do not fit.
  using Constructor = std::function<SharedObject(const Arguments&)>;

  static void add(const runtime::TypeInfo& type, const FlavoredClassAttribute& attribute,
                  Constructor constructor);
  static SharedObject create(const runtime::TypeInfo& base, const std::vector<std::string>& flavors,
                             const Arguments& arguments);

  template <class Value>
  static std::any pack(const Value& value) {
    if constexpr (std::convertible_to<Value, SharedObject>) {
      return SharedObject(value);
    } else {
      return value;
    }
  }

  template <class Parameter>
  static std::optional<Parameter> unpack(const std::any& argument) {
    if constexpr (std::convertible_to<Parameter, SharedObject>) {
      const auto* object = std::any_cast<SharedObject>(&argument);
      auto match = object ? std::dynamic_pointer_cast<typename Parameter::element_type>(*object) : nullptr;
      return match ? std::optional(match) : std::nullopt;
    } else {
      const auto* value = std::any_cast<Parameter>(&argument);
      return value ? std::optional(*value) : std::nullopt;
    }
  }

  template <class Class, class... Parameters, std::size_t... Index>
  static SharedObject construct(const Arguments& arguments, std::index_sequence<Index...>) {
    if (arguments.size() != sizeof...(Parameters)) return nullptr;
    if (!(unpack<Parameters>(arguments[Index]) && ...)) return nullptr;
    return std::make_shared<Class>(*unpack<Parameters>(arguments[Index])...);
  }
};

}  // namespace hfi::core::data
