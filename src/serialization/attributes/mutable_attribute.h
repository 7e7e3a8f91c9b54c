#pragma once

#include "runtime/core/format.h"
#include "serialization/attributes/attribute.h"

namespace Tessel::attributes {

namespace detail {

template <class Stored>
std::any Box(const Stored& value) {
  return value ? std::any(value) : std::any();
}

template <class T>
AttributeValue<T> Unbox(const std::any& value) {
  if (!value.has_value()) return {};
  const auto* typed = std::any_cast<AttributeValue<T>>(&value);
  if (!typed) ThrowNotOfType(runtime::TypeOf<T>());
  return *typed;
}

}  // namespace detail

template <class T>
class MutableAttribute;

/// The live view of a MutableAttribute that collections hand to readers.
template <class T>
class ReadOnlyAttribute final : public ReadOnlyAttributeBase {
 public:
  using Type = T;
  using Stored = AttributeValue<T>;

  /// A view of values that nobody else can reach, and that therefore never change.
  static std::shared_ptr<ReadOnlyAttribute> Create(int name, Stored value, Stored originalValue = {},
                                                   Stored modValue = {}) {
    return std::make_shared<MutableAttribute<T>>(name, value, originalValue, modValue)->AsReadOnly();
  }

  const Stored& Value() const { return source.Value(); }
  const Stored& OriginalValue() const { return source.OriginalValue(); }
  const Stored& ModValue() const { return source.ModValue(); }

  int Name() const override { return source.Name(); }
  std::uint64_t Version() const override { return source.Version(); }
  const runtime::TypeInfo& ValueType() const override { return source.ValueType(); }
  std::any UntypedValue() const override { return source.UntypedValue(); }
  std::any UntypedOriginalValue() const override { return source.UntypedOriginalValue(); }
  std::any UntypedModValue() const override { return source.UntypedModValue(); }
  bool HasValue() const override { return source.HasValue(); }
  std::string ValueAsString() const override { return source.ValueAsString(); }
  void WriteJson(runtime::JsonWriter& writer) const override { source.WriteJson(writer); }

 private:
  friend class MutableAttribute<T>;

  explicit ReadOnlyAttribute(MutableAttribute<T>& source) : source(source) {}
  std::shared_ptr<ReadOnlyAttributeBase> readOnlyView() override { return source.AsReadOnly(); }

  MutableAttribute<T>& source;
};

/// Holds an attribute's values and counts every write that changes one. Own it by shared_ptr.
template <class T>
class MutableAttribute final : public IMutableAttribute,
                               public std::enable_shared_from_this<MutableAttribute<T>> {
 public:
  using Type = T;
  using Stored = AttributeValue<T>;

  /// When only one of the value and the original value is given, it stands for both.
  MutableAttribute(int name, const Stored& value, const Stored& originalValue, const Stored& modValue)
      : name(name),
        value(value ? value : originalValue),
        originalValue(originalValue ? originalValue : value),
        modValue(modValue) {}
  MutableAttribute(const MutableAttribute&) = delete;

  const Stored& Value() const { return value; }
  const Stored& OriginalValue() const { return originalValue; }
  const Stored& ModValue() const { return modValue; }
  void SetValue(Stored next) { write(value, std::move(next)); }
  void SetOriginalValue(Stored next) { write(originalValue, std::move(next)); }
  void SetModValue(Stored next) { write(modValue, std::move(next)); }

  void Set(const IAttribute& other) override {
    detail::RequireSameTypeAndName(*this, other);
    SetValue(detail::Unbox<T>(other.UntypedValue()));
    SetOriginalValue(detail::Unbox<T>(other.UntypedOriginalValue()));
    SetModValue(detail::Unbox<T>(other.UntypedModValue()));
  }

  void Clear() override {
    SetValue({});
    SetOriginalValue({});
    SetModValue({});
  }

  std::shared_ptr<ReadOnlyAttribute<T>> AsReadOnly() { return {this->shared_from_this(), &view}; }

  int Name() const override { return name; }
  std::uint64_t Version() const override { return version; }
  const runtime::TypeInfo& ValueType() const override { return runtime::TypeOf<T>(); }
  std::any UntypedValue() const override { return detail::Box(value); }
  std::any UntypedOriginalValue() const override { return detail::Box(originalValue); }
  std::any UntypedModValue() const override { return detail::Box(modValue); }
  bool HasValue() const override { return static_cast<bool>(value); }

  std::string ValueAsString() const override {
    if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string> || requires { value->ToString(); }) {
      return runtime::ToText(value);
    } else {
      return value ? ValueType().ShortName() : "";
    }
  }

  void WriteJson(runtime::JsonWriter& writer) const override {
    writer.BeginObject();
    writer.WriteName("name");
    writer.WriteInteger(name);
    writeIfPresent(writer, "value", value);
    writeIfPresent(writer, "modValue", modValue);
    writeIfPresent(writer, "originalValue", originalValue);
    writer.EndObject();
  }

 private:
  static void writeIfPresent(runtime::JsonWriter& writer, std::string_view member, const Stored& stored) {
    if (!stored) return;
    writer.WriteName(member);
    runtime::JsonForm<Stored>::Write(writer, stored);
  }

  void write(Stored& field, Stored next) {
    if (field == next) return;
    field = std::move(next);
    ++version;
  }

  std::shared_ptr<ReadOnlyAttributeBase> readOnlyView() override { return AsReadOnly(); }

  const int name;
  std::uint64_t version = 1;
  Stored value;
  Stored originalValue;
  Stored modValue;
  ReadOnlyAttribute<T> view{*this};
};

}  // namespace Tessel::attributes
