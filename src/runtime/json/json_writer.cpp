/*
 * Builds JSON text piece by piece, from single values up to whole objects described by a
 * MemberList. Scalars, names and opening brackets pass through beginItem, which decides on the
 * comma and the line break from depth, containerIsEmpty and followsName. Members are written by
 * their codecs, which call back into the same writer, so nested values share that state. The
 * caller must pair each Begin with its End and put a name before each value in an object.
 */
#include "runtime/json/json_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "runtime/json/enum_table.h"
#include "runtime/json/json_error.h"
#include "runtime/json/member_list.h"
#include "runtime/json/wire_types.h"

namespace runtime {
namespace {

// Accepts printable ASCII except the quote and the backslash. Bytes of longer UTF-8 sequences fail
// one of the two range checks whether char is signed or not.
bool NeedsNoEscape(char character) {
  return character >= ' ' && character <= '~' && character != '"' && character != '\\';
}

// The order of the tests matters: Unsent wins in PlatformApi even for a field with a value, and
// after that JsonDialect::Fields leaves nothing out. Elsewhere an absent field goes, even a
// Required one, unless its role is KeptWhenAbsent.
bool IsLeftOut(const MemberList::Member& member, JsonDialect dialect) {
  if (member.role == MemberList::Role::Unsent && dialect == JsonDialect::PlatformApi) return true;
  if (member.role == MemberList::Role::KeptWhenAbsent || dialect == JsonDialect::Fields) return false;
  return member.codec->isAbsent(member.field);
}

}  // namespace

void JsonWriter::WriteNull() { writeLiteral("null"); }
void JsonWriter::WriteBoolean(bool value) { writeLiteral(value ? "true" : "false"); }
void JsonWriter::WriteInteger(std::int64_t value) { writeLiteral(fmt::to_string(value)); }
void JsonWriter::WriteUnsigned64(std::uint64_t value) { writeLiteral(fmt::to_string(value)); }
// A float needs its own overload: 0.1F gives "0.1" here, but widened to double it would show
// digits that the float never meant.
void JsonWriter::WriteReal(float value) {
  writeLiteral(std::isfinite(value) ? fmt::to_string(value) : "null");
}
void JsonWriter::WriteReal(double value) {
  writeLiteral(std::isfinite(value) ? fmt::to_string(value) : "null");
}

void JsonWriter::WriteText(std::string_view value) {
  beginItem();
  if (std::ranges::all_of(value, NeedsNoEscape)) {
    text.append(1, '"').append(value).append(1, '"');
  } else {
    // dump adds the quotes itself. Its default error handler would throw on invalid UTF-8 instead
    // of replacing it.
    text += JsonValue(value).dump(-1, ' ', /*ensure_ascii=*/false, JsonValue::error_handler_t::replace);
  }
}

// JsonDialect::Fields takes the number. The other dialects take the name, and fall back to the
// number when the table has none for it.
void JsonWriter::WriteEnum(const EnumTable& table, std::int64_t number) {
  if (const auto name = dialect == JsonDialect::Fields ? std::nullopt : table.NameOf(number)) {
    WriteText(*name);
  } else {
    WriteInteger(number);
  }
}

// Walks the value itself instead of dumping it whole, so that layout, depth limit and text
// replacement apply inside it too.
void JsonWriter::WriteAny(const JsonValue& value) {
  if (value.is_object()) {
    BeginObject();
    for (const auto& [name, member] : value.get_ref<const JsonValue::object_t&>()) {
      WriteName(name);
      WriteAny(member);
    }
    EndObject();
  } else if (value.is_array()) {
    BeginArray();
    for (const JsonValue& item : value) {
      WriteAny(item);
    }
    EndArray();
  } else if (value.is_string()) {
    WriteText(value.get_ref<const std::string&>());
  } else if (value.is_number_float()) {
    WriteReal(value.get<double>());
  } else {
    writeLiteral(value.dump());
  }
}

void JsonWriter::BeginObject() { open('{'); }
void JsonWriter::EndObject() { close('}'); }
void JsonWriter::BeginArray() { open('['); }
void JsonWriter::EndArray() { close(']'); }

void JsonWriter::WriteName(std::string_view name) {
  WriteText(name);
  text += layout == JsonLayout::Pretty ? ": " : ":";
  // Set only after WriteText, whose own beginItem would clear it.
  followsName = true;
}

void JsonWriter::WriteMembers(const MemberList& members) {
  BeginObject();
  writeListed(members);
  EndObject();
}

void JsonWriter::WriteObject(const WireObject& object) {
  MemberList members;
  // Describe only takes the fields' addresses, and writing only reads through them.
  const_cast<WireObject&>(object).Describe(members);

  BeginObject();
  if (object.IsMessage()) {
    WriteName("name");
    WriteText(WireNameOf(typeid(object)));
    WriteName("value");
    WriteMembers(members);
  } else {
    writeListed(members);
    const std::string_view hint = object.HintingField();
    // The hint is added only if no listed member writes it already, which avoids a duplicate name.
    // A member of that name that is left out does not count.
    const auto carriesHint = [&](const auto& member) {
      return member.name == hint && !IsLeftOut(member, dialect);
    };
    if (!hint.empty() && std::ranges::none_of(members.All(), carriesHint)) {
      WriteName(hint);
      WriteText(WireNameOf(typeid(object)));
    }
  }
  EndObject();
}

void JsonWriter::writeLiteral(std::string_view literal) {
  beginItem();
  text += literal;
}

void JsonWriter::writeListed(const MemberList& members) {
  for (const MemberList::Member& member : members.All()) {
    if (!IsLeftOut(member, dialect)) {
      WriteName(member.name);
      member.codec->write(*this, member.field);
    }
  }
}

void JsonWriter::beginItem() {
  // A value after its name needs no separator. In {"a":1,"b":2} the name "a" finds the container
  // empty, the 1 follows a name, and "b" gets the comma.
  if (std::exchange(followsName, false) || depth == 0) return;
  if (!std::exchange(containerIsEmpty, false)) {
    text += ',';
  }
  breakLine();
}

void JsonWriter::open(char bracket) {
  if (depth == kMaxJsonDepth) throw JsonError(fmt::format("Nested deeper than {} levels", kMaxJsonDepth));
  beginItem();
  text += bracket;
  ++depth;
  // One flag serves all levels, because close clears it: a parent that has just received a child
  // cannot be empty.
  containerIsEmpty = true;
}

void JsonWriter::close(char bracket) {
  // Lowered before the line break, so that the closing bracket lines up with the line that opened
  // it. An empty container gets no break and stays "{}" or "[]".
  --depth;
  if (!std::exchange(containerIsEmpty, false)) {
    breakLine();
  }
  text += bracket;
}

void JsonWriter::breakLine() {
  if (layout == JsonLayout::Pretty) {
    text.append(1, '\n').append(depth, '\t');
  }
}

}  // namespace runtime
