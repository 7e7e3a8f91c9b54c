/*
 * Chooses at compile time how classes, optionals and shared pointers are read and written as JSON.
 * Custom classes use their own functions, plain records go through a MemberList, and WireObjects
 * are handed to the reader or writer, which deal with their dynamic type. The optional and pointer
 * forms deal with null first and then pass the value on to the form of the type they hold.
 */
#pragma once

#include <memory>
#include <optional>

#include "runtime/json/json_form.h"
#include "runtime/json/member_list.h"
#include "runtime/json/wire_object.h"

namespace runtime {

/// A class with a form of its own: `static T ReadJson(JsonReader&)` and `void WriteJson(JsonWriter&) const`.
template <class T>
concept JsonCustom = requires(const T& value, JsonWriter& writer) { value.WriteJson(writer); };

/// A class with a member list. A plain record may also have `OnBeforeWrite()`, which may change it even when
/// it is written through a const reference, and `OnAfterRead()`, which may throw to refuse what was read.
template <class T>
concept JsonRecord = !JsonCustom<T> && requires(T& value, MemberList& members) { value.Describe(members); };

/// A class whose pointers go by the dynamic type: a WireObject, or an interface that WireObjects implement.
template <class T>
concept JsonPolymorphic =
    !JsonCustom<T> && (std::derived_from<T, WireObject> || (std::is_abstract_v<T> && !JsonRecord<T>));

template <JsonCustom T>
struct JsonForm<T> {
  static T Read(JsonReader& reader) { return T::ReadJson(reader); }
  static void Write(JsonWriter& writer, const T& value) { value.WriteJson(writer); }
};

template <JsonRecord T>
struct JsonForm<T> {
  static T Read(JsonReader& reader) {
    // Value initialisation gives members that the text lacks their defaults.
    T record{};
    ReadInto(reader, record);
    return record;
  }

  static void ReadInto(JsonReader& reader, T& record) {
    if constexpr (std::derived_from<T, WireObject>) {
      reader.ReadInto(record);
    } else {
      MemberList members;
      record.Describe(members);
      reader.ReadMembers(members);
      // Runs once all members are in, so it can check them against each other; what it throws ends
      // the read.
      if constexpr (requires { record.OnAfterRead(); }) {
        record.OnAfterRead();
      }
    }
  }

  static void Write(JsonWriter& writer, const T& value) {
    if constexpr (std::derived_from<T, WireObject>) {
      writer.WriteObject(value);
    } else {
      // Describe and OnBeforeWrite are called on a non-const record, so an object that was itself
      // defined const must not be changed by them.
      T& record = const_cast<T&>(value);
      if constexpr (requires { record.OnBeforeWrite(); }) {
        record.OnBeforeWrite();
      }
      MemberList members;
      record.Describe(members);
      writer.WriteMembers(members);
    }
  }
};

namespace detail {

// JsonDialect::Fields shows an absent value as a default-constructed T: an empty
// std::optional<int> becomes 0 there and null elsewhere. Polymorphic types and those without a
// default constructor are null in every dialect.
template <class T>
void WriteAbsent(JsonWriter& writer) {
  if constexpr (std::default_initializable<T> && !JsonPolymorphic<T>) {
    if (writer.Dialect() == JsonDialect::Fields) {
      T blank{};
      return JsonForm<T>::Write(writer, blank);
    }
  }
  writer.WriteNull();
}

// Packs what the reader needs to know about T at run time. The test uses dynamic_cast because T
// may be an interface unrelated to WireObject by inheritance. `create` stays null when T cannot be
// made directly, as with an abstract class.
template <class T>
WireTarget TargetOf() {
  WireTarget target{
      typeid(T), [](WireObject& object) { return dynamic_cast<T*>(&object) != nullptr; }, nullptr, {}};
  if constexpr (std::default_initializable<T> && std::derived_from<T, WireObject>) {
    target.create = []() -> std::shared_ptr<WireObject> { return std::make_shared<T>(); };
  }
  if constexpr (std::derived_from<T, TypeHinted>) {
    // Found through T, so a family that redeclares the constant gets its own.
    target.hintingField = T::kHintingField;
  }
  return target;
}

}  // namespace detail

template <class T>
struct JsonForm<std::optional<T>> {
  static std::optional<T> Read(JsonReader& reader) {
    if (reader.TakeNull()) return std::nullopt;
    // This can still come out empty, when the text is not null but means no T.
    return ReadIfAny<T>(reader);
  }

  static void Write(JsonWriter& writer, const std::optional<T>& value) {
    value ? JsonForm<T>::Write(writer, *value) : detail::WriteAbsent<T>(writer);
  }

  static bool IsAbsent(const std::optional<T>& value) { return !value; }
};

template <class Pointee>
struct JsonForm<std::shared_ptr<Pointee>> {
  using T = std::remove_const_t<Pointee>;

  static std::shared_ptr<Pointee> Read(JsonReader& reader) {
    if (reader.TakeNull()) return nullptr;
    // Tested before JsonRecord, since a WireObject satisfies both and would otherwise lose its
    // dynamic type.
    if constexpr (JsonPolymorphic<T>) {
      return std::dynamic_pointer_cast<T>(reader.ReadObject(detail::TargetOf<T>()));
    } else if constexpr (JsonRecord<T>) {
      auto record = std::make_shared<T>();
      JsonForm<T>::ReadInto(reader, *record);
      return record;
    } else {
      std::optional<T> value = ReadIfAny<T>(reader);
      return value ? std::make_shared<T>(std::move(*value)) : nullptr;
    }
  }

  static void Write(JsonWriter& writer, const std::shared_ptr<Pointee>& value) {
    if (!value) return detail::WriteAbsent<T>(writer);
    if constexpr (JsonPolymorphic<T>) {
      // Throws std::bad_cast if an object behind an interface is not a WireObject.
      writer.WriteObject(dynamic_cast<const WireObject&>(*value));
    } else {
      JsonForm<T>::Write(writer, *value);
    }
  }

  static bool IsAbsent(const std::shared_ptr<Pointee>& value) { return !value; }
};

}  // namespace runtime
