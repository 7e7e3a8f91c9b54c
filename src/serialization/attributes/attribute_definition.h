#pragma once

#include "serialization/attributes/mutable_attribute.h"

namespace Tessel::attributes {

/// Binds a key to a value type, and makes the attributes of that key.
class IAttributeDefinition {
 public:
  int Key() const { return key; }
  virtual const runtime::TypeInfo& ValueType() const = 0;

  /// Throws InvalidCastException for a value of another type.
  virtual std::shared_ptr<IMutableAttribute> UntypedFactory(const std::any& value = {},
                                                            const std::any& originalValue = {},
                                                            const std::any& modValue = {}) const = 0;
  virtual std::any ReadValue(runtime::JsonReader& reader) const = 0;

  bool operator==(const IAttributeDefinition& other) const {
    return key == other.key && ValueType() == other.ValueType();
  }

 protected:
  constexpr explicit IAttributeDefinition(int key) : key(key) {}
  ~IAttributeDefinition() = default;

 private:
  int key;
};

/// Definitions are constants that live as long as the process.
template <class T>
class AttributeDefinition final : public IAttributeDefinition {
 public:
  using Stored = AttributeValue<T>;

  constexpr explicit AttributeDefinition(int key) : IAttributeDefinition(key) {}

  std::shared_ptr<MutableAttribute<T>> Factory(const Stored& value = {}, const Stored& originalValue = {},
                                               const Stored& modValue = {}) const {
    return std::make_shared<MutableAttribute<T>>(Key(), value, originalValue, modValue);
  }

  const runtime::TypeInfo& ValueType() const override { return runtime::TypeOf<T>(); }

  std::shared_ptr<IMutableAttribute> UntypedFactory(const std::any& value = {},
                                                    const std::any& originalValue = {},
                                                    const std::any& modValue = {}) const override {
    return Factory(detail::Unbox<T>(value), detail::Unbox<T>(originalValue), detail::Unbox<T>(modValue));
  }

  std::any ReadValue(runtime::JsonReader& reader) const override {
    return detail::Box(runtime::JsonForm<Stored>::Read(reader));
  }
};

}  // namespace Tessel::attributes

template <>
struct std::hash<Tessel::attributes::IAttributeDefinition> {
  std::size_t operator()(const Tessel::attributes::IAttributeDefinition& definition) const {
    return static_cast<std::size_t>(definition.Key());
  }
};
