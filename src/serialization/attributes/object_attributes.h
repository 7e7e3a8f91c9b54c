#pragma once

#include "serialization/attributes/serializable_attributes.h"

namespace Tessel::attributes {

/// A store with a parent chain: an object sees its ancestors' values until it sets its own. The chain must
/// not form a cycle.
class ObjectAttributes : public IHasAttributes {
 public:
  ObjectAttributes() = default;
  explicit ObjectAttributes(std::shared_ptr<const ObjectAttributes> parent) : parent(std::move(parent)) {}
  explicit ObjectAttributes(const SerializableAttributes& initial);

  /// Replaces the parent.
  void HasParent(std::shared_ptr<const ObjectAttributes> newParent) { parent = std::move(newParent); }

  using IHasAttributes::GetAttribute;
  std::shared_ptr<IAttribute> GetAttribute(int key) const override;
  std::shared_ptr<IAttribute> GetUntypedAttribute(const IAttributeDefinition& definition) const override;
  /// This object's own store, without the chain.
  AttributeList All() const override { return attributes.All(); }

  /// The value of the nearest object that has set the key, even if it is absent; else `fallback`.
  template <class T>
    requires(!std::is_scalar_v<T>)
  AttributeValue<T> GetAttributeValue(const AttributeDefinition<T>& definition,
                                      AttributeValue<T> fallback = {}) const {
    return isSet(definition.Key()) ? GetAttribute(definition)->Value() : fallback;
  }

  /// For numbers and booleans. Throws InvalidOperationException when the key was set to an absent value.
  template <class T>
    requires std::is_scalar_v<T>
  T GetAttributeValue(const AttributeDefinition<T>& definition, std::type_identity_t<T> fallback = {}) const {
    if (!isSet(definition.Key())) return fallback;
    const std::optional<T> value = GetAttribute(definition)->Value();
    if (!value) throw runtime::InvalidOperationException("The attribute is set but has no value.");
    return *value;
  }

  /// Throws InvalidCastException for a key that is neither held nor registered.
  template <class T>
  void SetAttribute(const AttributeDefinition<T>& definition, const AttributeValue<T>& value) {
    ownKeys.try_emplace(definition.Key());
    attributes.SetRegisteredAttribute(*definition.Factory(value));
  }

  /// SetAttribute, for chaining.
  template <class T>
  ObjectAttributes& Has(const AttributeDefinition<T>& definition, const AttributeValue<T>& value) {
    SetAttribute(definition, value);
    return *this;
  }

  /// Lets the ancestors' value show again.
  void RemoveAttribute(const IAttributeDefinition& definition) { ownKeys.erase(definition.Key()); }

  /// A copy of what this object sees under every key that was set anywhere in the chain.
  virtual MutableAttributes SerializeAttributes() const;

 private:
  /// The nearest object that has set the key, else the top of the chain.
  const ObjectAttributes& holderOf(int key) const;
  bool isSet(int key) const { return holderOf(key).ownKeys.contains(key); }

  std::shared_ptr<const ObjectAttributes> parent;
  MutableAttributes attributes;
  runtime::OrderedMap<int, std::monostate> ownKeys;
};

}  // namespace Tessel::attributes
