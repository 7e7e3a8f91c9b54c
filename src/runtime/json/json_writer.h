#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/json/json_dialect.h"
#include "runtime/json/json_value.h"

namespace runtime {

class MemberList;
class WireObject;
struct EnumTable;

/// Builds one JSON text, placing the commas and the indentation. Nesting beyond kMaxJsonDepth, which is what
/// a cycle of pointers comes to, throws JsonError.
class JsonWriter {
 public:
  JsonWriter(JsonDialect dialect, JsonLayout layout) : dialect(dialect), layout(layout) {}

  JsonDialect Dialect() const { return dialect; }
  std::string TakeText() { return std::move(text); }

  void WriteNull();
  void WriteBoolean(bool value);
  void WriteInteger(std::int64_t value);
  void WriteUnsigned64(std::uint64_t value);
  /// In the shortest form that reads back exactly; null when not finite.
  void WriteReal(float value);
  void WriteReal(double value);
  /// Bytes that are not UTF-8 become U+FFFD.
  void WriteText(std::string_view value);
  void WriteEnum(const EnumTable& table, std::int64_t number);
  void WriteAny(const JsonValue& value);

  void BeginObject();
  void WriteName(std::string_view name);
  void EndObject();
  void BeginArray();
  void EndArray();

  void WriteMembers(const MemberList& members);
  /// Writes the members of the object's dynamic type, with its envelope or type hint.
  void WriteObject(const WireObject& object);

 private:
  void writeLiteral(std::string_view literal);
  void writeListed(const MemberList& members);
  void beginItem();
  void open(char bracket);
  void close(char bracket);
  void breakLine();

  JsonDialect dialect;
  JsonLayout layout;
  std::string text;
  int depth = 0;
  bool containerIsEmpty = true;
  bool followsName = false;
};

}  // namespace runtime
