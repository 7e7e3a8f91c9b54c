#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "foundation/versioned_model.h"
#include "runtime/core/type_info.h"
#include "runtime/json/members.h"

namespace Tessel::attributes {

/// How an attribute holds a T. Numbers, texts and ids are optional values and compare by content; lists,
/// maps, records and localizable texts are shared and compare by identity.
template <class T>
using AttributeValue =
    std::conditional_t<std::is_scalar_v<T> || std::same_as<T, std::string> || runtime::JsonTypedId<T>,
                       std::optional<T>, std::shared_ptr<T>>;

class ReadOnlyAttributeBase;

/// An integer key with a value, and the original and mod values that travel with it. Nothing computes one
/// of the three from the others.
class IAttribute : public utils::IVersionedModel {
 public:
  /// The key.
  virtual int Name() const = 0;
  virtual const runtime::TypeInfo& ValueType() const = 0;

  /// Each is empty when absent, and otherwise holds an AttributeValue of the value type.
  virtual std::any UntypedValue() const = 0;
  virtual std::any UntypedOriginalValue() const = 0;
  virtual std::any UntypedModValue() const = 0;

  virtual bool HasValue() const = 0;
  /// Empty when the value is absent.
  virtual std::string ValueAsString() const = 0;
  virtual void WriteJson(runtime::JsonWriter& writer) const = 0;

  /// The same live view on every call; it keeps the attribute alive.
  std::shared_ptr<ReadOnlyAttributeBase> AsReadOnly() { return readOnlyView(); }

 private:
  virtual std::shared_ptr<ReadOnlyAttributeBase> readOnlyView() = 0;
};

/// An attribute that cannot be changed through this reference.
class ReadOnlyAttributeBase : public IAttribute {};

/// An attribute that owns its values.
class IMutableAttribute : public IAttribute {
 public:
  /// Copies the three values. Throws ArgumentException for another value type or key.
  virtual void Set(const IAttribute& other) = 0;
  virtual void Clear() = 0;
};

namespace detail {

void RequireSameTypeAndName(const IAttribute& target, const IAttribute& source);
[[noreturn]] void ThrowNotOfType(const runtime::TypeInfo& valueType);

template <class Typed>
std::shared_ptr<Typed> CastAttribute(const std::shared_ptr<IAttribute>& attribute) {
  auto typed = std::dynamic_pointer_cast<Typed>(attribute);
  if (!typed) ThrowNotOfType(runtime::TypeOf<typename Typed::Type>());
  return typed;
}

}  // namespace detail

/// Reads {"name": key, "value": ...}. An unknown key gives its placeholder.
std::shared_ptr<IAttribute> ReadAttribute(runtime::JsonReader& reader);

}  // namespace Tessel::attributes

/// An attribute without a value counts as absent, so a member holding one is left out.
template <std::derived_from<Tessel::attributes::IAttribute> Attribute>
struct runtime::JsonForm<std::shared_ptr<Attribute>> {
  static std::shared_ptr<Attribute> Read(JsonReader& reader) {
    if (reader.TakeNull()) return nullptr;
    const auto attribute = Tessel::attributes::ReadAttribute(reader);
    if (auto typed = std::dynamic_pointer_cast<Attribute>(attribute)) return typed;
    if (auto view = std::dynamic_pointer_cast<Attribute>(attribute->AsReadOnly())) return view;
    reader.FailToAnalyze(TypeOf<Attribute>().ShortName(), "The key has another value type");
  }

  static void Write(JsonWriter& writer, const std::shared_ptr<Attribute>& attribute) {
    IsAbsent(attribute) ? writer.WriteNull() : attribute->WriteJson(writer);
  }

  static bool IsAbsent(const std::shared_ptr<Attribute>& attribute) {
    return !attribute || !attribute->HasValue();
  }
};
