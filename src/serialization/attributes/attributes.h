#pragma once

#include <vector>

#include "runtime/core/ordered_map.h"
#include "serialization/attributes/attribute_definition.h"

namespace Tessel::attributes {

using AttributeList = std::vector<std::shared_ptr<IAttribute>>;

/// Something that holds one attribute per key. Looking a key up may create its attribute, without values.
class IHasAttributes {
 public:
  virtual ~IHasAttributes() = default;

  /// The placeholder for a key that is neither held nor registered.
  virtual std::shared_ptr<IAttribute> GetAttribute(int key) const = 0;
  /// Does not need the definition to be registered.
  virtual std::shared_ptr<IAttribute> GetUntypedAttribute(const IAttributeDefinition& definition) const = 0;
  /// The attributes held now, in the order in which their keys were first stored.
  virtual AttributeList All() const = 0;

  /// Throws InvalidCastException when the held attribute has another value type.
  template <class T>
  std::shared_ptr<ReadOnlyAttribute<T>> GetAttribute(const AttributeDefinition<T>& definition) const {
    return detail::CastAttribute<ReadOnlyAttribute<T>>(GetUntypedAttribute(definition)->AsReadOnly());
  }

  /// As GetAttribute, but also throws for a key that is neither held nor registered.
  template <class T>
  std::shared_ptr<ReadOnlyAttribute<T>> GetRegisteredAttribute(
      const AttributeDefinition<T>& definition) const {
    return detail::CastAttribute<ReadOnlyAttribute<T>>(GetAttribute(definition.Key())->AsReadOnly());
  }
};

class ReadOnlyAttributes;

/// The store. It only grows: clearing resets values and keeps the keys. Whatever is copied in from a list
/// or another store is dropped unless the registry knows its key.
class MutableAttributes final : public IHasAttributes {
 public:
  MutableAttributes() = default;
  explicit MutableAttributes(const AttributeList& attributes) { UpdateWith(attributes); }
  MutableAttributes(const MutableAttributes& other) : MutableAttributes(other.All()) {}
  MutableAttributes(MutableAttributes&&) = default;
  MutableAttributes& operator=(MutableAttributes&&) = default;

  /// Stores the very objects, registered or not. Throws ArgumentException for a repeated key.
  static MutableAttributes Adopt(const std::vector<std::shared_ptr<IMutableAttribute>>& attributes);

  std::shared_ptr<IAttribute> GetAttribute(int key) const override;
  std::shared_ptr<IAttribute> GetUntypedAttribute(const IAttributeDefinition& definition) const override;
  AttributeList All() const override;

  template <class T>
  std::shared_ptr<MutableAttribute<T>> GetAttribute(const AttributeDefinition<T>& definition) const {
    return detail::CastAttribute<MutableAttribute<T>>(GetUntypedAttribute(definition));
  }

  template <class T>
  std::shared_ptr<MutableAttribute<T>> GetRegisteredAttribute(
      const AttributeDefinition<T>& definition) const {
    return detail::CastAttribute<MutableAttribute<T>>(GetAttribute(definition.Key()));
  }

  bool HasAttribute(int key) const { return data->contains(key); }

  /// Copies the values in. A key that is neither held nor registered is ignored.
  void SetAttribute(const IAttribute& attribute);
  /// As SetAttribute, but such a key throws InvalidCastException.
  void SetRegisteredAttribute(const IAttribute& attribute);
  void ClearAttribute(int key);
  void ClearAttribute(const IAttributeDefinition& definition) { ClearAttribute(definition.Key()); }

  void UpdateWith(const AttributeList& attributes);
  void UpdateWith(const IHasAttributes& other) { UpdateWith(other.All()); }
  /// Clears, then updates; does nothing when `other` is this store or a view of it.
  void ReplaceWith(const IHasAttributes& other);
  void Clear();

  /// A live view that keeps the attributes alive.
  ReadOnlyAttributes AsReadOnly() const;
  MutableAttributes Clone() const { return *this; }

  static MutableAttributes ReadJson(runtime::JsonReader& reader);
  void WriteJson(runtime::JsonWriter& writer) const;

 private:
  using Entries = runtime::OrderedMap<int, std::shared_ptr<IMutableAttribute>>;

  std::shared_ptr<IMutableAttribute> findOrCreate(int key, const IAttributeDefinition* definition) const;

  std::shared_ptr<Entries> data = std::make_shared<Entries>();
};

/// A view of a store that hands out read-only attributes. Copies view the same store.
class ReadOnlyAttributes final : public IHasAttributes {
 public:
  ReadOnlyAttributes() : ReadOnlyAttributes(AttributeList()) {}
  /// Views a new store with copies of the attributes.
  explicit ReadOnlyAttributes(const AttributeList& attributes)
      : source(std::make_shared<MutableAttributes>(attributes)) {}
  explicit ReadOnlyAttributes(std::shared_ptr<const MutableAttributes> source) : source(std::move(source)) {}

  using IHasAttributes::GetAttribute;
  std::shared_ptr<IAttribute> GetAttribute(int key) const override;
  std::shared_ptr<IAttribute> GetUntypedAttribute(const IAttributeDefinition& definition) const override;
  AttributeList All() const override;
  bool HasAttribute(int key) const { return source->HasAttribute(key); }

  static ReadOnlyAttributes ReadJson(runtime::JsonReader& reader);
  void WriteJson(runtime::JsonWriter& writer) const { source->WriteJson(writer); }

 private:
  friend class MutableAttributes;

  std::shared_ptr<const MutableAttributes> source;
};

/// Reads an array of attribute objects, or an object whose members are such; errors name `collection`.
AttributeList ReadAttributeList(runtime::JsonReader& reader, std::string_view collection);
/// Writes an array of the attributes that have a value.
void WriteAttributeList(runtime::JsonWriter& writer, const AttributeList& attributes);

}  // namespace Tessel::attributes

template <>
struct runtime::JsonForm<Tessel::attributes::AttributeList> {
  static Tessel::attributes::AttributeList Read(JsonReader& reader) {
    return Tessel::attributes::ReadAttributeList(reader, "AttributeList");
  }
  static void Write(JsonWriter& writer, const Tessel::attributes::AttributeList& attributes) {
    Tessel::attributes::WriteAttributeList(writer, attributes);
  }
};
