#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "runtime/json/json_dialect.h"
#include "runtime/json/json_tokens.h"
#include "runtime/json/json_value.h"

namespace runtime {

class MemberList;
class WireObject;
struct EnumTable;

/// What a polymorphic read must produce.
struct WireTarget {
  const std::type_info& type;
  bool (*accepts)(WireObject& object);
  /// Null when the type itself cannot be instantiated.
  std::shared_ptr<WireObject> (*create)();
  std::string_view hintingField;
};

/// A cursor over the tokens of one text. Every Read call consumes exactly one value or throws JsonError.
class JsonReader {
 public:
  JsonReader(JsonTokens tokens, JsonDialect dialect) : tokens(std::move(tokens)), dialect(dialect) {}

  JsonDialect Dialect() const { return dialect; }
  bool IsPlatform() const { return dialect == JsonDialect::Platform || dialect == JsonDialect::PlatformApi; }
  JsonToken Peek(std::size_t ahead = 0) const { return tokens.Kind(position + ahead); }
  bool AtPrimitive() const;

  /// Consumes a null if one is next.
  bool TakeNull();
  /// As TakeNull, for a place that cannot hold "absent"; there a null is an error in content files.
  bool DiscardNull();
  void Skip();

  bool ReadBoolean();
  std::int64_t ReadInteger(std::int64_t lowest, std::int64_t highest);
  std::uint64_t ReadUnsigned64();
  double ReadReal(double largest);
  /// The view lives as long as the reader.
  std::string_view ReadText();
  /// As ReadText, but never converts a number or a boolean.
  std::string_view ReadQuotedText();
  std::int64_t ReadEnum(const EnumTable& table, std::int64_t lowest, std::int64_t highest);
  JsonValue ReadAny();

  void BeginObject();
  /// The next member's name, after which its value must be consumed; nothing at the object's end.
  std::optional<std::string_view> NextMember();
  void BeginArray();
  /// False at the array's end, which it consumes.
  bool NextItem();

  std::int64_t KeyAsInteger(std::string_view key, std::int64_t lowest, std::int64_t highest) const;
  /// An unknown name gives -1.
  std::int64_t KeyAsEnum(std::string_view key, const EnumTable& table) const;

  /// Reads an object into the listed fields. `hintingField` is tolerated even in content files.
  void ReadMembers(const MemberList& members, std::string_view hintingField = {});
  /// Fills an object of a known class from its members, bare or in their envelope.
  void ReadInto(WireObject& object);
  /// Reads an object of the class that its envelope or type hint names, else of the target itself.
  std::shared_ptr<WireObject> ReadObject(const WireTarget& target);
  /// Whether the envelope of a registered message is next.
  bool AtRegisteredMessage() const;

  /// Throws JsonError for the entry that was consumed last.
  [[noreturn]] void Fail(std::string reason) const;
  /// Throws "Failed to analyze Type", followed by the detail if there is one.
  [[noreturn]] void FailToAnalyze(std::string_view typeName, std::string_view detail = {}) const;

 private:
  bool converts() const { return dialect == JsonDialect::Wire || dialect == JsonDialect::Fields; }
  JsonToken take();
  std::string_view takePrimitive(JsonToken wanted);
  std::optional<std::string_view> envelopeName() const;
  bool readEnvelope(WireObject& message);
  void readBare(WireObject& object);
  std::shared_ptr<WireObject> createHinted(const WireTarget& target);

  JsonTokens tokens;
  JsonDialect dialect;
  std::size_t position = 0;
};

}  // namespace runtime
